// Reading single-character and number answers from the rider's input.
#include "dialogue/answerinput.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace zefro {

std::optional<char> answerinput::get() {
    if (!pending_.empty()) {
        const char c = pending_.back();
        pending_.pop_back();
        return c;
    }
    std::streambuf *buf = in_.rdbuf();
    if (buf == nullptr) {
        return std::nullopt;
    }
    const auto c = buf->sbumpc();
    if (std::istream::traits_type::eq_int_type(c, std::istream::traits_type::eof())) {
        return std::nullopt;
    }
    return std::istream::traits_type::to_char_type(c);
}

std::optional<char> answerinput::peek() {
    const auto c = get();
    if (c) {
        pending_.push_back(*c);
    }
    return c;
}

void answerinput::unget(std::string_view text) {
    pending_.append(text.rbegin(), text.rend());
}

void answerinput::dropline() {
    for (auto c = get(); c && *c != '\n'; c = get()) {
    }
}

bool isanswerspace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::optional<char> readcharanswer(answerinput &input) {
    auto c = input.get();
    while (c && isanswerspace(*c)) {
        c = input.get();
    }
    return c;
}

namespace {

bool isdigit(char c) {
    return c >= '0' && c <= '9';
}

// The text of a number as scanned: where its significant part and exponent lie,
// kept to tell an overflow from an underflow.
struct numbertext {
    std::string text;
    std::size_t exponentat = std::string::npos; // index of the e or E, if any
};

// Takes the longest prefix of the classic notation. Characters read past it
// while looking for a longer match (an "e" or "e+" with no digit after) are
// put back.
bool scannumber(answerinput &input, numbertext &number) {
    std::string &text = number.text;
    auto c = input.peek();
    if (c && (*c == '+' || *c == '-')) {
        text.push_back(*input.get());
        c = input.peek();
    }
    bool digits = false;
    while (c && isdigit(*c)) {
        text.push_back(*input.get());
        digits = true;
        c = input.peek();
    }
    if (c && *c == '.') {
        input.get();
        auto after = input.peek();
        if (digits || (after && isdigit(*after))) {
            text.push_back('.');
            while (after && isdigit(*after)) {
                text.push_back(*input.get());
                digits = true;
                after = input.peek();
            }
        } else {
            input.unget(".");
        }
        c = after;
    }
    if (!digits) {
        input.unget(text);
        text.clear();
        return false;
    }
    if (c && (*c == 'e' || *c == 'E')) {
        std::string exponent(1, *input.get());
        auto e = input.peek();
        if (e && (*e == '+' || *e == '-')) {
            exponent.push_back(*input.get());
            e = input.peek();
        }
        if (e && isdigit(*e)) {
            while (e && isdigit(*e)) {
                exponent.push_back(*input.get());
                e = input.peek();
            }
            number.exponentat = text.size();
            text += exponent;
        } else {
            input.unget(exponent);
        }
    }
    return true;
}

// For a number too small or too large for a double: whether its magnitude is
// below one. Its decimal exponent is that of the first non-zero digit plus the
// written exponent, which may itself be of any length.
bool isbelowone(const numbertext &number) {
    const std::string &t = number.text;
    const std::size_t end = std::min(number.exponentat, t.size());
    long long position = 0; // decimal exponent of the digit at hand
    const std::size_t intend = std::min(t.find('.'), end);
    const std::size_t start = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    long long leading = 0;
    position = static_cast<long long>(intend - start) - 1;
    for (std::size_t i = start; i < end; ++i) {
        if (t[i] == '.') {
            continue;
        }
        if (t[i] != '0') {
            leading = position;
            break;
        }
        --position;
    }
    if (number.exponentat == std::string::npos) {
        return leading < 0;
    }
    std::size_t i = number.exponentat + 1;
    const bool negative = t[i] == '-';
    if (t[i] == '+' || t[i] == '-') {
        ++i;
    }
    // An exponent beyond any length the digits before it can have decides the
    // matter on its own; stopping there keeps the sum from overflowing.
    constexpr long long decisive = 100'000'000'000'000'000;
    long long exponent = 0;
    for (; i < t.size() && exponent < decisive; ++i) {
        exponent = exponent * 10 + (t[i] - '0');
    }
    return (negative ? leading - exponent : leading + exponent) < 0;
}

} // namespace

numberanswer readnumberanswer(answerinput &input) {
    auto c = input.peek();
    while (c && isanswerspace(*c)) {
        input.get();
        c = input.peek();
    }
    if (!c) {
        return {numberstatus::endofinput};
    }
    numbertext number;
    if (!scannumber(input, number)) {
        return {numberstatus::unreadable};
    }
    // from_chars takes no leading '+'.
    const std::string &t = number.text;
    const char *first = t.data() + (t[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range) {
        if (!isbelowone(number)) {
            return {numberstatus::unreadable};
        }
        // Too small for a double: the nearest double is zero of the same sign.
        return {numberstatus::ok, t[0] == '-' ? -0.0 : 0.0};
    }
    if (ec != std::errc() || ptr != t.data() + t.size()) {
        return {numberstatus::unreadable};
    }
    return {numberstatus::ok, value};
}

} // namespace zefro
