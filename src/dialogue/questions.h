// The two question routines: a prompt, one answer, one line break.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "dialogue/answerinput.h"

namespace zefro {

/// The console as the dialogue sees it: the rider's answers and the output stream.
class questions {
  public:
    questions(std::istream &in, std::ostream &out) : input_(in), out_(out) {}

    /// Writes the prompt, reads a character answer, writes a line break.
    /// Nothing at end of input.
    std::optional<char> askchar(std::string_view prompt);

    /// Writes the prompt, reads a number answer, writes a line break. An
    /// unreadable answer drops the rest of its input line.
    numberanswer asknumber(std::string_view prompt);

    std::ostream &out() { return out_; }

  private:
    void prompt(std::string_view text);

    answerinput input_;
    std::ostream &out_;
};

} // namespace zefro
