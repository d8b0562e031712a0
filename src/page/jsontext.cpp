// JSON's pieces: texts escaped, numbers in the fewest digits that read back exactly.
#include "page/jsontext.h"

#include <cmath>

#include "io/shortest.h"

namespace zefro::jsontext {

void quoted(std::string &json, std::string_view text) {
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

void number(std::string &json, double x) {
    if (std::isnan(x)) {
        json += "\"NaN\"";
    } else if (std::isinf(x)) {
        json += x > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        // Read back by JSON.parse as this double too.
        json += shortesttext(x);
    }
}

void integer(std::string &json, long long n) {
    json += std::to_string(n);
}

void next(std::string &json) {
    if (json.back() != '{' && json.back() != '[') {
        json += ',';
    }
}

void field(std::string &json, std::string_view name) {
    next(json);
    quoted(json, name);
    json += ':';
}

void textfield(std::string &json, std::string_view name, std::string_view text) {
    field(json, name);
    quoted(json, text);
}

} // namespace zefro::jsontext
