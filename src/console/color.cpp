// The ANSI sequence that stands for a console text attribute.
#include "console/color.h"

namespace zefro {

namespace {

// Windows orders the colour bits blue, green, red; ANSI orders them red, green, blue.
int ansiindex(unsigned bits) {
    return ((bits & 1) << 2) | (bits & 2) | ((bits & 4) >> 2);
}

} // namespace

std::string ansicolor(std::uint16_t attribute) {
    const unsigned foreground = attribute & 0x7u;
    const bool intense = (attribute & 0x8u) != 0;
    const unsigned background = (attribute >> 4) & 0x7u;
    // Start from a reset, so nothing of the previous colour is left over.
    std::string sequence = "\x1b[0";
    if (foreground != 7 || intense) {
        sequence += ';' + std::to_string((intense ? 90 : 30) + ansiindex(foreground));
    }
    if (background != 0) {
        sequence += ';' + std::to_string(40 + ansiindex(background));
    }
    return sequence + 'm';
}

} // namespace zefro
