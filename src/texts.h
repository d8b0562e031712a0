// The program's fixed texts, each written once: what the rider reads on the
// screen, and what a test looks for to find its place in the output.
#pragma once

#include <string_view>

#include "version.h"

namespace zefro::texts {

// The start-up screens.

/// The line under the title, without its newline.
inline constexpr std::string_view versionline = "           Versione " ZEFRO_VERSION " ";

/// What the pause writes before it waits, where we write it ourselves.
inline constexpr std::string_view pauseprompt = "Premere un tasto per continuare . . . ";

// The questions of a pass, in the order they come.

inline constexpr std::string_view tyreknown = "Se sai la circonferenza del pneumatico premi [s]: ";
inline constexpr std::string_view circumference = "Inserisci la circonferenza (in cm): ";
inline constexpr std::string_view sizes = "Inserisci le misure del pneumatico.";
inline constexpr std::string_view notation =
    "Se sono del tipo 3.00-10 premi [1], se sono del tipo 90/90-10 premi [2]: ";
inline constexpr std::string_view width = "Inserisci la larghezza del battistrada: ";
inline constexpr std::string_view aspect = "Inserisci il tipo della spalla: ";
inline constexpr std::string_view rim = "Inserisci il diametro del cerchio: ";
inline constexpr std::string_view pinion = "Inserisci il numero dei denti del pignoncino: ";
inline constexpr std::string_view bell = "Inserisci il numero dei denti della campana: ";
inline constexpr std::string_view gearbox =
    "Il cambio e' a 3 marce [3], 4 marce [4] o con quarta corta [c]? Se invece vuoi stampare "
    "una tabella con cambio a 4 marce affiancata dai valori della quarta corta premi [i]. ";
inline constexpr std::string_view again =
    "Vuoi calcolare le velocita' di altri rapporti? (premere [s] per continuare) ";

// What each answer of a choice means, for a page that offers the answers as
// buttons; "n" stands for every answer that is not the one asked for.

inline constexpr std::string_view meancircumference = "Conosco la circonferenza";
inline constexpr std::string_view meansizes = "Inserisco le misure";
inline constexpr std::string_view meaninch = "Misure del tipo 3.00-10";
inline constexpr std::string_view meanmetric = "Misure del tipo 90/90-10";
inline constexpr std::string_view meanthreespeed = "Cambio a 3 marce";
inline constexpr std::string_view meanfourspeed = "Cambio a 4 marce";
inline constexpr std::string_view meanshortfourth = "Cambio con quarta corta";
inline constexpr std::string_view meancomparison = "Tabella a 4 marce con la quarta corta";
inline constexpr std::string_view meanagain = "Calcola altri rapporti";
inline constexpr std::string_view meanend = "Termina";

// What a rejected answer writes. The notation's message ends in a newline of
// its own; the gearbox's, with one more space, is followed by line breaks.

inline constexpr std::string_view badnotation = "Hai scelto un'opzione non valida.\n";
inline constexpr std::string_view badgearbox = "Hai scelto un'opzione non valida. ";
inline constexpr std::string_view badteeth = "ERRORE: Il numero dei denti deve essere positivo! ";
inline constexpr std::string_view unreadablenumber =
    "ERRORE: Valore non valido, inserisci un numero (es. 3.00 oppure 90). ";

// The report's summary block; the gears' own labels come with their columns.

inline constexpr std::string_view primary = "Hai scelto la primaria ";
inline constexpr std::string_view ratios = "Ecco i rapporti delle singole marce: ";
inline constexpr std::string_view diameter = "Il diametro del pneumatico e' ";
inline constexpr std::string_view rolling = "La circonferenza di rotolamento e' ";
inline constexpr std::string_view centimetres = "cm.";

// The closing notes, one line each.

inline constexpr std::string_view unitsnote = " Le velocita' sono espresse in km/h. ";
inline constexpr std::string_view roughnote =
    " Le velocita' sono indicative, in quanto non si puo' tenere conto di tutti i fattori (es. "
    "usura pneumatici). ";
inline constexpr std::string_view credits =
    " zefro " ZEFRO_VERSION ", calcolatore delle velocita' di uno scooter in ogni marcia, "
    "scritto dal gruppo zefro. ";
inline constexpr std::string_view contact = "  Per contatti: zefro@example.org";

} // namespace zefro::texts
