// JSON text written piece by piece, for the values the program hands its page.
#pragma once

#include <string>
#include <string_view>

namespace zefro::jsontext {

/// `text` as a JSON string: quotes, backslashes and control characters
/// escaped, anything else (UTF-8 included) byte for byte.
void quoted(std::string &json, std::string_view text);

/// `x` in the fewest significant digits that read back as the same double.
/// JSON has no infinities or NaN: those are written as the strings
/// "Infinity", "-Infinity" and "NaN", which the page turns back into numbers.
void number(std::string &json, double x);

/// A whole number.
void integer(std::string &json, long long n);

/// Separates a value from the one before it in the same object or array.
void next(std::string &json);

/// A field's name, and the colon before its value.
void field(std::string &json, std::string_view name);

/// A field whose value is a string.
void textfield(std::string &json, std::string_view name, std::string_view text);

} // namespace zefro::jsontext
