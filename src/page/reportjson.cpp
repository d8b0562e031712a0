// The report's JSON text: texts escaped, speeds in the fewest digits that read back exactly.
#include "page/reportjson.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include <fast_float/fast_float.h>

namespace zefro {

namespace {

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
            // Anything else, UTF-8 included, passes through byte for byte.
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
        // The fewest significant digits that read back as the same double,
        // which JSON.parse then reads as this one too. Not every C++ library
        // we build with has std::to_chars for doubles: the C library's
        // correctly rounded %g, read back by the number reader's fast_float.
        // A decimal of 15 digits or fewer that reads back as a double is what
        // that double prints as at 15 digits, trailing zeros dropped by %g:
        // so the search starts there, three tries at most where seventeen
        // were, which a grid of 91 reports feels.
        char digits[32];
        for (int precision = 15;; ++precision) {
            const int length = std::snprintf(digits, sizeof digits, "%.*g", precision, x);
            double back = 0;
            fast_float::from_chars(digits, digits + length, back);
            // Seventeen digits always read back, whatever the double.
            if (back == x || precision == 17) {
                json.append(digits, static_cast<std::size_t>(length));
                break;
            }
        }
    }
}

// Separates a value from the one before it in the same object or array.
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

} // namespace

std::string reportjson(const speedreport &report) {
    std::string json = "{";
    textfield(json, "pinion", report.pinion);
    textfield(json, "bell", report.bell);
    field(json, "columns");
    json += '[';
    for (const auto &gear : report.columns) {
        next(json);
        json += '{';
        textfield(json, "label", gear.column.headerlabel);
        field(json, "shortfourth");
        json += gear.column.shortfourth ? "true" : "false";
        textfield(json, "ratio", gear.ratio);
        json += '}';
    }
    json += ']';
    textfield(json, "diameter", report.diameter);
    textfield(json, "circumference", report.circumference);
    field(json, "rows");
    json += '[';
    for (const auto &row : report.rows) {
        next(json);
        json += '{';
        field(json, "rpm");
        json += std::to_string(row.rpm);
        field(json, "speeds");
        json += '[';
        for (const auto &speed : row.speeds) {
            next(json);
            json += '{';
            field(json, "kmh");
            number(json, speed.kmh);
            textfield(json, "printed", speed.printed);
            json += '}';
        }
        json += ']';
        json += '}';
    }
    json += "]}";
    return json;
}

} // namespace zefro
