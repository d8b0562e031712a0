// Console colour through the Windows console's text attributes.
#include "console/color.h"

#include <cstdio>
#include <windows.h>

namespace zefro {

void setcolor(std::uint16_t attribute) {
    std::fflush(stdout);
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
}

} // namespace zefro
