// The pause: the command interpreter's own on Windows; elsewhere nothing yet
// when no terminal can give a key.
#include "console/pause.h"

#include <cstdlib>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace zefro {

void pause() {
#ifdef _WIN32
    std::system("pause");
#else
    if (isatty(STDIN_FILENO) == 0) {
        return;
    }
#endif
}

} // namespace zefro
