// The question pass. A rejected answer leaves the pass for its again question;
// the end of input leaves it at once.
#include "dialogue/pass.h"
#include "dialogue/report.h"

namespace zefro {

namespace {

enum class outcome { accepted, rejected, ended };

constexpr std::string_view unreadablenumber =
    "ERRORE: Valore non valido, inserisci un numero (es. 3.00 oppure 90). ";

// Reads one figure into value, or says what the pass does instead.
outcome askfigure(questions &ask, std::string_view prompt, double &value) {
    const auto answer = ask.asknumber(prompt);
    switch (answer.status) {
    case numberstatus::ok:
        value = answer.value;
        return outcome::accepted;
    case numberstatus::unreadable:
        ask.out() << unreadablenumber << std::endl;
        return outcome::rejected;
    case numberstatus::endofinput:
        break;
    }
    return outcome::ended;
}

// Reads a character answer into value; nothing at end of input.
bool askletter(questions &ask, std::string_view prompt, char &value) {
    const auto answer = ask.askchar(prompt);
    if (answer) {
        value = *answer;
    }
    return answer.has_value();
}

outcome asktyre(questions &ask, runstate &s) {
    if (!askletter(ask, "Se sai la circonferenza del pneumatico premi [s]: ", s.tyreknown)) {
        return outcome::ended;
    }
    if (s.tyreknown == 's') {
        const auto o = askfigure(ask, "Inserisci la circonferenza (in cm): ", s.circumference);
        if (o == outcome::accepted) {
            s.tyre = tyrefromcircumference(s.circumference);
        }
        return o;
    }
    ask.out() << "Inserisci le misure del pneumatico." << std::endl;
    if (!askletter(ask, "Se sono del tipo 3.00-10 premi [1], se sono del tipo 90/90-10 premi [2]: ",
                   s.notation)) {
        return outcome::ended;
    }
    if (s.notation != '1' && s.notation != '2') {
        ask.out() << "Hai scelto un'opzione non valida.\n";
        return outcome::rejected;
    }
    auto o = askfigure(ask, "Inserisci la larghezza del battistrada: ", s.width);
    if (o == outcome::accepted && s.notation == '2') {
        o = askfigure(ask, "Inserisci il tipo della spalla: ", s.aspect);
    }
    if (o == outcome::accepted) {
        o = askfigure(ask, "Inserisci il diametro del cerchio: ", s.rim);
    }
    if (o == outcome::accepted) {
        s.tyre = s.notation == '1' ? tyrefrominch(s.width, s.rim)
                                   : tyrefrommetric(s.width, s.aspect, s.rim);
    }
    return o;
}

outcome askgearing(questions &ask, runstate &s) {
    auto o = askfigure(ask, "Inserisci il numero dei denti del pignoncino: ", s.gears.pinion);
    if (o == outcome::accepted) {
        o = askfigure(ask, "Inserisci il numero dei denti della campana: ", s.gears.bell);
    }
    if (o != outcome::accepted) {
        return o;
    }
    if (s.gears.bell <= 0 || s.gears.pinion <= 0) {
        ask.out() << "ERRORE: Il numero dei denti deve essere positivo! " << std::endl;
        return outcome::rejected;
    }
    if (!askletter(ask,
                   "Il cambio e' a 3 marce [3], 4 marce [4] o con quarta corta [c]? Se invece "
                   "vuoi stampare una tabella con cambio a 4 marce affiancata dai valori della "
                   "quarta corta premi [i]. ",
                   s.gearbox)) {
        return outcome::ended;
    }
    if (!gearboxfromanswer(s.gearbox, s.gears.mode)) {
        ask.out() << "Hai scelto un'opzione non valida. " << std::endl << std::endl;
        return outcome::rejected;
    }
    return outcome::accepted;
}

} // namespace

bool runpass(questions &ask, runstate &s, reportobserver *observer) {
    auto o = asktyre(ask, s);
    if (o == outcome::accepted) {
        o = askgearing(ask, s);
    }
    if (o == outcome::accepted) {
        const auto figures = layoutfigures(s.gears, s.tyre);
        if (observer != nullptr) {
            ask.out().flush();
            observer->reportstarts();
        }
        printreport(ask.out(), s.gears, s.tyre, figures);
        if (observer != nullptr) {
            ask.out().flush();
            observer->reportprinted(s.gears, s.tyre, figures);
        }
    }
    if (o == outcome::ended) {
        return false;
    }
    return askletter(ask,
                     "Vuoi calcolare le velocita' di altri rapporti? (premere [s] per continuare) ",
                     s.again) &&
           s.again == 's';
}

} // namespace zefro
