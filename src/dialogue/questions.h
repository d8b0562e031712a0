// The two question routines: a prompt, one answer, one line break.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "io/answerwatch.h"
#include "io/textin.h"
#include "io/textout.h"
#include "dialogue/answerinput.h"

namespace zefro {

/// The console as the dialogue sees it: the rider's answers and the output;
/// `watch`, if set, is told where each pass begins, what each answer is for
/// before it is read, and which question it answered and what was taken after.
class questions {
  public:
    questions(textin &in, textout &out, answerwatch watch = {})
        : input_(in), out_(out), watch_(std::move(watch)) {}

    /// Writes the prompt, reads a character answer to `asked`, writes a line
    /// break. Nothing at end of input.
    std::optional<char> askchar(question asked, std::string_view prompt);

    /// Writes the prompt, reads a number answer to `asked`, writes a line
    /// break. An unreadable answer drops the rest of its input line.
    numberanswer asknumber(question asked, std::string_view prompt);

    /// Tells the watch that a pass begins.
    void passbegins();

    textout &out() { return out_; }

  private:
    // Writes the prompt and sees that it is on the console before the answer is read.
    void prompt(std::string_view text, answerkind kind, question asked);
    void taken(question asked, std::optional<std::string_view> text);

    answerinput input_;
    textout &out_;
    answerwatch watch_;
};

} // namespace zefro
