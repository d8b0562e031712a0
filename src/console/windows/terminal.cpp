// The console layer on Windows: the console behind the C runtime's descriptors.
#include "console/terminal.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace zefro::terminal {

bool openinput(int fd) {
    // A console, not merely a character device such as NUL.
    DWORD mode = 0;
    const bool console = GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) != 0;
    // Redirected input is read byte for byte, as elsewhere: in text mode the
    // runtime would end it at the first Ctrl-Z byte. CR needs no translation,
    // the answer readers take it for white space. A console keeps its text
    // mode, where Ctrl-Z at the start of a line is how a rider ends input.
    if (!console) {
        _setmode(fd, _O_BINARY);
    }
    return console;
}

long readinput(int fd, char *to, unsigned size) {
    const int n = _read(fd, to, size);
    return n > 0 ? n : 0;
}

// The pause is the command interpreter's own here and takes nothing from our
// buffer, so nothing is ever taken ahead of a question.
bool inputwaiting(int) {
    return false;
}

} // namespace zefro::terminal
