// Items padded into their fields; numbers formatted by the C library.
#include "io/textout.h"

#include <algorithm>
#include <cstdio>

namespace zefro {

namespace {

constexpr std::string_view spaces = "                ";

// Room for any int, and for any double in %g up to 40 significant digits, far
// more than a double holds; a longer one would be cut.
constexpr int numberroom = 48;

std::string_view formatted(const char *digits, int length) {
    return std::string_view(digits, static_cast<std::size_t>(std::min(length, numberroom - 1)));
}

// %g at `precision` significant digits, the C library's rounding.
std::string_view general(char (&digits)[numberroom], double x, int precision) {
    return formatted(digits, std::snprintf(digits, sizeof digits, "%.*g", precision, x));
}

} // namespace

void textout::item(std::string_view text) {
    for (auto pad = static_cast<std::size_t>(width_ > 0 ? width_ : 0); pad > text.size();) {
        const std::size_t n = std::min(pad - text.size(), spaces.size());
        sink_.write(spaces.substr(0, n));
        pad -= n;
    }
    width_ = 0;
    sink_.write(text);
}

textout &textout::operator<<(std::string_view text) {
    item(text);
    return *this;
}

textout &textout::operator<<(char c) {
    item(std::string_view(&c, 1));
    return *this;
}

textout &textout::operator<<(int n) {
    char digits[numberroom];
    const int length = std::snprintf(digits, sizeof digits, "%d", n);
    item(formatted(digits, length));
    return *this;
}

textout &textout::operator<<(double x) {
    char digits[numberroom];
    item(general(digits, x, precision_));
    return *this;
}

std::string generaltext(double x, int digits) {
    char text[numberroom];
    return std::string(general(text, x, digits));
}

// Like a newline put on its own, not a formatted item: the field width waits for the next item.
textout &textout::operator<<(linebreakmark) {
    sink_.write("\n");
    flush();
    return *this;
}

} // namespace zefro
