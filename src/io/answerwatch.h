// Who is told what each read of an answer is for, and what it took: a page
// that offers the rider a keyboard or keeps the answers.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "io/questionlist.h"

namespace zefro {

/// Told of the answers as they are read. `passbegins` hears that a question
/// pass begins, before its first question: the answers taken from then to the
/// next are that pass's, its again-answer last. `expect` hears what each read of an
/// answer or the pause's key is for, before it is read (the question and, for
/// a choice, the answers it acts on), so that a page can offer the keyboard it
/// needs, or the answers themselves. `taken` hears, after each answer is read,
/// which question it answered and the text the program took: the character,
/// or the number's characters as written; nothing when no answer was taken
/// (a number it could not read, the end of input). `linetaken` hears each line
/// of input as the program begins to read it, without its line end: after
/// the prompt of the question that reads its first answer. An empty watch is told
/// nothing, as at a terminal, whose one keyboard serves every answer.
struct answerwatch {
    std::function<void()> passbegins;
    std::function<void(const asking &)> expect;
    std::function<void(question, std::optional<std::string_view>)> taken;
    std::function<void(std::string_view)> linetaken;
};

} // namespace zefro
