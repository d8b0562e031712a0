// The end of input at each question of a pass: that question still writes its
// prompt and line break, nothing more is asked, and the closing notes follow.
#include "dialogue/run.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zefro {
namespace {

const std::string tyreknown = "Se sai la circonferenza del pneumatico premi [s]: \n";
const std::string circumference = "Inserisci la circonferenza (in cm): \n";
const std::string sizes = "Inserisci le misure del pneumatico.\n";
const std::string notation =
    "Se sono del tipo 3.00-10 premi [1], se sono del tipo 90/90-10 premi [2]: \n";
const std::string width = "Inserisci la larghezza del battistrada: \n";
const std::string aspect = "Inserisci il tipo della spalla: \n";
const std::string rim = "Inserisci il diametro del cerchio: \n";
const std::string pinion = "Inserisci il numero dei denti del pignoncino: \n";
const std::string bell = "Inserisci il numero dei denti della campana: \n";
const std::string gearbox =
    "Il cambio e' a 3 marce [3], 4 marce [4] o con quarta corta [c]? Se invece vuoi stampare "
    "una tabella con cambio a 4 marce affiancata dai valori della quarta corta premi [i]. \n";
const std::string again =
    "Vuoi calcolare le velocita' di altri rapporti? (premere [s] per continuare) \n";
const std::string closing =
    "\n Le velocita' sono espresse in km/h. \n"
    " Le velocita' sono indicative, in quanto non si puo' tenere conto di tutti i fattori (es. "
    "usura pneumatici). \n"
    " zefro 1.3, calcolatore delle velocita' di uno scooter in ogni marcia, scritto dal gruppo "
    "zefro. \n\n"
    "  Per contatti: zefro@example.org\n\n\n";

struct endcase {
    const char *input;
    std::vector<std::string> dialogue; // everything before the closing notes
};

TEST(pass, endOfInputAtEachQuestion) {
    const endcase cases[] = {
        {"", {tyreknown}},
        {"s\n", {tyreknown, circumference}},
        {"n\n", {tyreknown, sizes, notation}},
        {"n\n1\n", {tyreknown, sizes, notation, width}},
        {"n\n1\n3.00\n", {tyreknown, sizes, notation, width, rim}},
        {"n\n2\n90\n", {tyreknown, sizes, notation, width, aspect}},
        {"n\n2\n90\n90\n", {tyreknown, sizes, notation, width, aspect, rim}},
        {"s\n128\n", {tyreknown, circumference, pinion}},
        {"s\n128\n14\n", {tyreknown, circumference, pinion, bell}},
        {"s\n128\n14\n50\n", {tyreknown, circumference, pinion, bell, gearbox}},
        // Rejected passes still reach the again question, which meets the end.
        {"n\n3\n", {tyreknown, sizes, notation, "Hai scelto un'opzione non valida.\n", again}},
        {"s\n128\n0\n50\n",
         {tyreknown, circumference, pinion, bell,
          "ERRORE: Il numero dei denti deve essere positivo! \n", again}},
        {"s\n128\n14\n50\nx\n",
         {tyreknown, circumference, pinion, bell, gearbox, "Hai scelto un'opzione non valida. \n\n",
          again}},
        // A last answer with no newline after it still counts; only white space
        // after it is the same as nothing.
        {"s\n128", {tyreknown, circumference, pinion}},
        {"s\n128\n14 \t\r\n\n  ", {tyreknown, circumference, pinion, bell}},
        // The first question of a later pass.
        {"n\n3\ns\n",
         {tyreknown, sizes, notation, "Hai scelto un'opzione non valida.\n", again, tyreknown}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        std::string expected;
        for (const auto &part : c.dialogue) {
            expected += part;
        }
        std::istringstream in(c.input);
        std::ostringstream out;
        int pauses = 0;
        runzefro(in, out, [&] { ++pauses; });
        EXPECT_EQ(out.str(), expected + closing);
        EXPECT_EQ(pauses, 1);
    }
}

TEST(pass, endOfInputAfterAReportEndsAtTheAgainQuestion) {
    std::istringstream in("s 128 14 50 4");
    std::ostringstream out;
    runzefro(in, out, [] {});
    const std::string text = out.str();
    const std::string end = "\n\n" + again + closing;
    ASSERT_TRUE(text.ends_with(end));
    // Right before it: the last table row and its empty line.
    const auto row = text.rfind('\n', text.size() - end.size() - 1) + 1;
    EXPECT_EQ(text.substr(row, 8), " 12000: ");
}

} // namespace
} // namespace zefro
