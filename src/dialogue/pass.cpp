// The question pass. A rejected answer leaves the pass for its again question;
// the end of input leaves it at once.
#include "dialogue/pass.h"

#include "dialogue/report.h"
#include "io/questionlist.h"
#include "texts.h"

namespace zefro {

namespace {

// Carries out one pass in stages: tyre, gearing, report, again question. Each asking function
// returns an outcome, and the next stage runs only on accepted, so a report is built only from
// figures that all passed. Answers are written straight into the caller's runstate as they are
// read, which means a rejected pass can leave a mix of new and earlier values there. Character
// answers are turned into meanings by the question list, which also decides which letters count as
// invalid.
enum class outcome { accepted, rejected, ended };

// Reads one figure into value, or says what the pass does instead.
outcome askfigure(questions &ask, question asked, std::string_view prompt, double &value) {
    // By the time an unreadable answer returns, asknumber has already dropped the rest of its
    // line, so the again question does not read the leftovers. The value is written only on ok.
    const auto answer = ask.asknumber(asked, prompt);
    switch (answer.status) {
    case numberstatus::ok:
        value = answer.value;
        return outcome::accepted;
    case numberstatus::unreadable:
        ask.out() << texts::unreadablenumber << linebreak;
        return outcome::rejected;
    case numberstatus::endofinput:
        break;
    }
    return outcome::ended;
}

// Reads a character answer into value; nothing at end of input.
bool askletter(questions &ask, question asked, std::string_view prompt, char &value) {
    // At end of input the old character stays in value, so callers must test the result before
    // using it.
    const auto answer = ask.askchar(asked, prompt);
    if (answer) {
        value = *answer;
    }
    return answer.has_value();
}

// The layout a gearbox answer selected.
gearboxmode layout(selection selects) {
    switch (selects) {
    case selection::threespeed:
        return gearboxmode::threespeed;
    case selection::shortfourth:
        return gearboxmode::shortfourth;
    case selection::comparison:
        return gearboxmode::comparison;
    default:
        break;
    }
    return gearboxmode::fourspeed;
}

outcome asktyre(questions &ask, runstate &s) {
    if (!askletter(ask, question::tyreknown, texts::tyreknown, s.tyreknown)) {
        return outcome::ended;
    }
    // Not checked for an empty result: the sizes choice stands for every letter but "s", so this
    // question rejects nothing.
    if (selected(question::tyreknown, s.tyreknown) == selection::circumference) {
        const auto o =
            askfigure(ask, question::circumference, texts::circumference, s.circumference);
        if (o == outcome::accepted) {
            s.tyre = tyrefromcircumference(s.circumference);
        }
        return o;
    }
    ask.out() << texts::sizes << linebreak;
    if (!askletter(ask, question::notation, texts::notation, s.notation)) {
        return outcome::ended;
    }
    const auto notation = selected(question::notation, s.notation);
    // Neither notation stands for other answers, so anything but "1" or "2" comes back empty and
    // must be caught before the dereference below.
    if (!notation) {
        ask.out() << texts::badnotation;
        return outcome::rejected;
    }
    const bool metric = *notation == selection::metric;
    auto o = askfigure(ask, question::width, texts::width, s.width);
    // Inch sizes skip the aspect question; s.aspect then keeps what it held, and tyrefrominch is
    // not given it.
    if (o == outcome::accepted && metric) {
        o = askfigure(ask, question::aspect, texts::aspect, s.aspect);
    }
    if (o == outcome::accepted) {
        o = askfigure(ask, question::rim, texts::rim, s.rim);
    }
    if (o == outcome::accepted) {
        // Computed only after the last figure is accepted, so a rejected rim leaves the previous
        // tyre in place.
        s.tyre = metric ? tyrefrommetric(s.width, s.aspect, s.rim) : tyrefrominch(s.width, s.rim);
    }
    return o;
}

outcome askgearing(questions &ask, runstate &s) {
    auto o = askfigure(ask, question::pinion, texts::pinion, s.gears.pinion);
    if (o == outcome::accepted) {
        o = askfigure(ask, question::bell, texts::bell, s.gears.bell);
    }
    if (o != outcome::accepted) {
        return o;
    }
    // Both counts are tested together, so a pinion of 0 is turned down only after the bell has
    // been asked for as well.
    if (s.gears.bell <= 0 || s.gears.pinion <= 0) {
        ask.out() << texts::badteeth << linebreak;
        return outcome::rejected;
    }
    if (!askletter(ask, question::gearbox, texts::gearbox, s.gearbox)) {
        return outcome::ended;
    }
    const auto gearbox = selected(question::gearbox, s.gearbox);
    if (!gearbox) {
        ask.out() << texts::badgearbox << linebreak << linebreak;
        return outcome::rejected;
    }
    s.gears.mode = layout(*gearbox);
    return outcome::accepted;
}

} // namespace

bool runpass(questions &ask, runstate &s, reportobserver *observer) {
    ask.passbegins();
    auto o = asktyre(ask, s);
    if (o == outcome::accepted) {
        o = askgearing(ask, s);
    }
    if (o == outcome::accepted) {
        const auto report = makereport(s.gears, s.tyre, s.summarydigits);
        if (observer != nullptr) {
            // Flushing before each call keeps the prompts out of the report's text and the whole
            // report in it.
            ask.out().flush();
            observer->reportstarts();
        }
        printreport(ask.out(), report);
        // Must follow makereport: the first report's summary uses startdigits, each later one 3
        // digits.
        s.summarydigits = tabledigits;
        if (observer != nullptr) {
            ask.out().flush();
            observer->reportprinted(report);
        }
    }
    if (o == outcome::ended) {
        return false;
    }
    // The && matters at end of input: s.again may still hold the "s" of the previous pass, which
    // would otherwise ask for another.
    return askletter(ask, question::again, texts::again, s.again) &&
           selected(question::again, s.again) == selection::again;
}

} // namespace zefro
