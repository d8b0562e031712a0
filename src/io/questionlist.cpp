// The answers each choice acts on, with what they mean in the program's own words.
#include "io/questionlist.h"

#include <array>

#include "texts.h"

namespace zefro {

namespace {

// Each letter here is the one its prompt in texts.h asks for.
constexpr std::array tyreknownchoices{
    choice{"s", texts::meancircumference, selection::circumference},
    choice{"n", texts::meansizes, selection::sizes, true}};
// No choice here stands for the rest, so selected returns nothing for any other character and the
// pass is rejected.
constexpr std::array notationchoices{choice{"1", texts::meaninch, selection::inch},
                                     choice{"2", texts::meanmetric, selection::metric}};
constexpr std::array gearboxchoices{choice{"3", texts::meanthreespeed, selection::threespeed},
                                    choice{"4", texts::meanfourspeed, selection::fourspeed},
                                    choice{"c", texts::meanshortfourth, selection::shortfourth},
                                    choice{"i", texts::meancomparison, selection::comparison}};
// Any character but "s" ends the run, through the choice marked true.
constexpr std::array againchoices{choice{"s", texts::meanagain, selection::again},
                                  choice{"n", texts::meanend, selection::end, true}};

} // namespace

// The spans refer to constant arrays that last for the whole program, so callers may keep them.
// Questions answered by a number get an empty span.
std::span<const choice> choices(question asked) {
    switch (asked) {
    case question::tyreknown:
        return tyreknownchoices;
    case question::notation:
        return notationchoices;
    case question::gearbox:
        return gearboxchoices;
    case question::again:
        return againchoices;
    default:
        break;
    }
    return {};
}

std::optional<selection> selected(question asked, char typed) {
    std::optional<selection> rest;
    for (const auto &offered : choices(asked)) {
        // An exact match wins at once, and case counts: "S" does not match "s". For the again
        // question it falls to the rest and means end; for the gearbox, "C" gives nothing.
        if (offered.answer == std::string_view(&typed, 1)) {
            return offered.selects;
        }
        if (offered.standsfortherest) {
            rest = offered.selects;
        }
    }
    return rest;
}

} // namespace zefro
