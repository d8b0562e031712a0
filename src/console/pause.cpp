// The pause: the command interpreter's own on Windows; elsewhere nothing yet
// when no terminal can give a key.
#include "console/pause.h"

#include <cstdlib>
#include <iostream>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zefro {

void pause() {
#ifdef _WIN32
    // Reading redirected input, the command would swallow a character of
    // the next answer: it waits only at a console, as the key must come from one.
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) == 0) {
        return;
    }
    std::cout.flush();
    std::system("pause");
#else
    if (isatty(STDIN_FILENO) == 0) {
        return;
    }
#endif
}

} // namespace zefro
