// Reading single-character and number answers from the rider's input.
#include "dialogue/answerinput.h"

#include <cmath>
#include <system_error>
#include <utility>

#include <fast_float/fast_float.h>

namespace zefro {

std::optional<char> answerinput::get() {
    if (!pending_.empty()) {
        const char c = pending_.back();
        pending_.pop_back();
        return c;
    }
    return in_.get();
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

// Takes the longest prefix of the classic notation. Characters read past it
// while looking for a longer match (an "e" or "e+" with no digit after) are
// put back.
bool scannumber(answerinput &input, std::string &text) {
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
            text += exponent;
        } else {
            input.unget(exponent);
        }
    }
    return true;
}

} // namespace

numberanswer readnumberanswer(answerinput &input) {
    auto c = input.peek();
    while (c && isanswerspace(*c)) {
        input.get();
        c = input.peek();
    }
    if (!c) {
        return {numberstatus::endofinput, 0, {}};
    }
    std::string text;
    if (!scannumber(input, text)) {
        return {numberstatus::unreadable, 0, {}};
    }
    // One converter on every platform: some standard libraries (Emscripten's,
    // Apple's) have no floating-point from_chars. fast_float, like from_chars,
    // takes no leading '+'. Unlike from_chars it
    // reports no range error: a value beyond a double comes back infinite, one
    // too small for a double as zero of its sign, the correctly rounded result.
    const char *first = text.data() + (text[0] == '+' ? 1 : 0);
    const char *last = text.data() + text.size();
    double value = 0;
    const auto [ptr, ec] = fast_float::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || std::isinf(value)) {
        return {numberstatus::unreadable, 0, {}};
    }
    return {numberstatus::ok, value, std::move(text)};
}

} // namespace zefro
