// JSON text written piece by piece, for the values the program hands its page;
// inline, so that each writer keeps them as small as its own code.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "io/shortest.h"

namespace zefro::jsontext {

/// `text` as a JSON string: quotes, backslashes and control characters
/// escaped, anything else (UTF-8 included) byte for byte.
inline void quoted(std::string &json, std::string_view text) {
    constexpr std::string_view hex = "0123456789abcdef";
    json += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            // Control characters may not stand in a JSON string as they are.
            json += "\\u00";
            json += hex[byte >> 4];
            json += hex[byte & 0xf];
        } else {
            json += c;
        }
    }
    json += '"';
}

/// `x` in the fewest significant digits that read back as the same double.
/// JSON has no infinities or NaN: those are written as the strings
/// "Infinity", "-Infinity" and "NaN", which the page turns back into numbers.
inline void number(std::string &json, double x) {
    if (std::isnan(x)) {
        json += "\"NaN\"";
    } else if (std::isinf(x)) {
        json += x > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        // Read back by JSON.parse as this double too.
        json += shortesttext(x);
    }
}

/// A whole number.
inline void integer(std::string &json, int n) {
    json += std::to_string(n);
}

/// Separates a value from the one before it in the same object or array.
inline void next(std::string &json) {
    if (json.back() != '{' && json.back() != '[') {
        json += ',';
    }
}

/// A field's name, and the colon before its value.
inline void field(std::string &json, std::string_view name) {
    next(json);
    quoted(json, name);
    json += ':';
}

/// A field whose value is a string.
inline void textfield(std::string &json, std::string_view name, std::string_view text) {
    field(json, name);
    quoted(json, text);
}

} // namespace zefro::jsontext
