// The rider's answers as a character source with look-ahead, and the two answer readers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "io/textin.h"

namespace zefro {

/// Characters of the rider's input, with pushback of any length, so that a
/// number reader may look past the end of the longest number and return what
/// it did not take.
class answerinput {
  public:
    explicit answerinput(textin &in) : in_(in) {}

    /// The next character, or nothing at end of input.
    std::optional<char> get();
    /// The next character without taking it.
    std::optional<char> peek();
    /// Puts characters back in front of the input, to be read again in order.
    void unget(std::string_view text);
    /// Takes and drops everything up to and including the next newline.
    void dropline();

  private:
    textin &in_;
    std::string pending_; // pushed-back characters, the next one last
};

/// What reading a number answer gave.
enum class numberstatus { ok, unreadable, endofinput };

struct numberanswer {
    numberstatus status;
    double value = 0;
    std::string text; ///< the characters taken as the number, when it is ok
};

/// White space between answers: space, tab, newline, carriage return, vertical tab, form feed.
bool isanswerspace(char c);

/// The first character that is not white space, or nothing at end of input.
/// What follows it stays pending.
std::optional<char> readcharanswer(answerinput &input);

/// A real in the classic notation (sign, digits, point, fraction, exponent)
/// after skipping white space: the longest such text, correctly rounded to
/// double whatever the locale. The first character that cannot continue the
/// number, and all after it, stay pending. No digits where the number must
/// start, or a value beyond the range of a double, is unreadable.
numberanswer readnumberanswer(answerinput &input);

} // namespace zefro
