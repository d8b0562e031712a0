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

/// What an answer to a choice selects.
enum class selection {
    circumference, ///< the tyre by its circumference
    sizes,         ///< the tyre by its sizes
    inch,          ///< sizes written like 3.00-10
    metric,        ///< sizes written like 90/90-10
    threespeed,
    fourspeed,
    shortfourth,
    comparison, ///< four speeds beside the short fourth
    again,      ///< another pass
    end,        ///< no more passes
};

/// An answer a choice acts on: the text that gives it, in the rider's words
/// what it means, and what it selects. The answer that stands for the rest
/// selects for every answer the choice lists no other way: "n" is every
/// answer that is not "s", "S" included.
struct choice {
    std::string_view answer;
    std::string_view meaning;
    selection selects;
    bool standsfortherest = false;
};

/// The answers a question acts on; none for a question whose answer is a number.
std::span<const choice> choices(question asked);

/// What the character answer `typed` to `asked` selects among its choices:
/// that of the choice it is, else that of the one standing for the rest;
/// nothing when neither (an answer the question rejects).
std::optional<selection> selected(question asked, char typed);

/// What a read is for, told before it: the kind of answer, the question it
/// answers (none for the pause's key), and the answers a choice acts on.
struct asking {
    answerkind kind;
    std::optional<question> asked;
    std::span<const choice> choices;
};

} // namespace zefro
