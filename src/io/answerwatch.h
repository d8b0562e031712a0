// What the program's next read of an answer is for, and what it took, for
// whoever offers the rider a keyboard or keeps the answers.
#pragma once

#include <functional>
#include <optional>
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

/// Told of the answers as they are read. `expect` hears what each read of an
/// answer or the pause's key is for, before it is read, so that a page can
/// offer the keyboard it needs. `taken` hears, after each answer is read,
/// which question it answered and the text the program took: the character,
/// or the number's characters as written; nothing when no answer was taken
/// (a number it could not read, the end of input). An empty watch is told
/// nothing, as at a terminal, whose one keyboard serves every answer.
struct answerwatch {
    std::function<void(answerkind)> expect;
    std::function<void(question, std::optional<std::string_view>)> taken;
};

} // namespace zefro
