// The questions the dialogue asks and the kinds of answer it reads, named
// for whoever keeps answers or offers a keyboard outside the program.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zefro {

/// A number, or one character (a one-letter answer, or the pause's key).
enum class answerkind { number, character };

/// The questions whose answers the program takes. The pause's key answers none.
enum class question {
    tyreknown,
    circumference,
    notation,
    width,
    aspect,
    rim,
    pinion,
    bell,
    gearbox,
    again
};

/// The question's name, for whoever keeps answers outside the program (the page).
constexpr const char *questionname(question asked) {
    switch (asked) {
    case question::tyreknown:
        return "tyreknown";
    case question::circumference:
        return "circumference";
    case question::notation:
        return "notation";
    case question::width:
        return "width";
    case question::aspect:
        return "aspect";
    case question::rim:
        return "rim";
    case question::pinion:
        return "pinion";
    case question::bell:
        return "bell";
    case question::gearbox:
        return "gearbox";
    case question::again:
        break;
    }
    return "again";
}

/// An answer a choice acts on: the text that gives it and, in the rider's
/// words, what it means. "n" stands for every answer the program takes as "not s".
struct choice {
    std::string_view answer;
    std::string_view meaning;
};

/// The answers a question acts on; none for a question whose answer is a number.
std::span<const choice> choices(question asked);

/// What a read is for, told before it: the kind of answer, the question it
/// answers (none for the pause's key), and the answers a choice acts on.
struct asking {
    answerkind kind;
    std::optional<question> asked;
    std::span<const choice> choices;
};

} // namespace zefro
