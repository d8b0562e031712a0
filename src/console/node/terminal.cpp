// The console layer under node: its real descriptors (NODERAWFS), and node's
// own word on terminals and TERM, since Emscripten's isatty and getenv only
// know its virtual system.
#include "console/terminal.h"

#include <cerrno>
#include <emscripten.h>
#include <unistd.h>

namespace zefro::terminal {

namespace {

EM_JS(int, nodeisatty, (int fd), { return require('tty').isatty(fd) ? 1 : 0; });

EM_JS(int, nodeshowscolour, (), {
    const term = process.env.TERM;
    return require('tty').isatty(1) && term && term !== "dumb" ? 1 : 0;
});

} // namespace

bool openinput(int fd) {
    return nodeisatty(fd) != 0;
}

long readinput(int fd, char *to, unsigned size) {
    for (;;) {
        const ssize_t n = ::read(fd, to, size);
        if (n > 0) {
            return static_cast<long>(n);
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        return 0;
    }
}

// Node offers no way to ask whether a read would wait; the pause then takes
// the first key it reads, typed ahead or not.
bool inputwaiting(int) {
    return false;
}

bool showscolour() {
    static const bool yes = nodeshowscolour() != 0;
    return yes;
}

} // namespace zefro::terminal
