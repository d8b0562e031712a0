// The two question routines: a prompt, one answer, one line break.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "console/answerkind.h"
#include "console/textin.h"
#include "console/textout.h"
#include "dialogue/answerinput.h"

namespace zefro {

/// The console as the dialogue sees it: the rider's answers and the output; `expect`, if any, is
/// told what each answer is for before it is read.
class questions {
  public:
    questions(textin &in, textout &out, answerwatch expect = {})
        : input_(in), out_(out), expect_(std::move(expect)) {}

    /// Writes the prompt, reads a character answer, writes a line break.
    /// Nothing at end of input.
    std::optional<char> askchar(std::string_view prompt);

    /// Writes the prompt, reads a number answer, writes a line break. An
    /// unreadable answer drops the rest of its input line.
    numberanswer asknumber(std::string_view prompt);

    textout &out() { return out_; }

  private:
    // Writes the prompt and sees that it is on the console before the answer is read.
    void prompt(std::string_view text, answerkind kind);

    answerinput input_;
    textout &out_;
    answerwatch expect_;
};

} // namespace zefro
