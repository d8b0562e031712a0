// The answers each choice acts on, with what they mean in the program's own words.
#include "io/questionlist.h"

#include <array>

#include "texts.h"

namespace zefro {

namespace {

constexpr std::array tyreknownchoices{choice{"s", texts::meancircumference},
                                      choice{"n", texts::meansizes}};
constexpr std::array notationchoices{choice{"1", texts::meaninch}, choice{"2", texts::meanmetric}};
constexpr std::array gearboxchoices{
    choice{"3", texts::meanthreespeed}, choice{"4", texts::meanfourspeed},
    choice{"c", texts::meanshortfourth}, choice{"i", texts::meancomparison}};
constexpr std::array againchoices{choice{"s", texts::meanagain}, choice{"n", texts::meanend}};

} // namespace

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

} // namespace zefro
