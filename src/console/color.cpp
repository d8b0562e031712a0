// Console colour: Windows text attributes, or ANSI sequences on a terminal.
#include "console/color.h"

#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#endif

namespace zefro {

namespace {

// Windows orders the colour bits blue, green, red; ANSI orders them red, green, blue.
int ansiindex(unsigned bits) {
    return ((bits & 1) << 2) | (bits & 2) | ((bits & 4) >> 2);
}

#ifndef _WIN32
// Decided once: colour only on a terminal that says it can show it.
bool usesansi() {
    static const bool yes = [] {
        const char *term = std::getenv("TERM");
        return isatty(STDOUT_FILENO) != 0 && term != nullptr && *term != '\0' &&
               std::strcmp(term, "dumb") != 0;
    }();
    return yes;
}
#endif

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

void setcolor(std::uint16_t attribute) {
    std::cout.flush();
#ifdef _WIN32
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
#else
    if (usesansi()) {
        std::cout << ansicolor(attribute) << std::flush;
    }
#endif
}

} // namespace zefro
