// The console layer on a POSIX system: the terminal's own descriptors and TERM.
#include "console/terminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

#include "console/descriptor/descriptorread.h"

namespace zefro::terminal {

namespace {

// Someone left the descriptor non-blocking: wait for it instead.
void waitforinput(int fd) {
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, -1);
}

} // namespace

bool openinput(int fd) {
    return isatty(fd) != 0;
}

long readinput(int fd, char *to, unsigned size) {
    return readdescriptor(fd, to, size, waitforinput);
}

bool inputwaiting(int fd) {
    pollfd p{fd, POLLIN, 0};
    int n;
    while ((n = poll(&p, 1, 0)) < 0 && errno == EINTR) {
    }
    return n > 0;
}

bool showscolour() {
    // Decided once: colour only on a terminal that says it can show it.
    static const bool yes = [] {
        const char *term = std::getenv("TERM");
        return isatty(STDOUT_FILENO) != 0 && term != nullptr && *term != '\0' &&
               std::strcmp(term, "dumb") != 0;
    }();
    return yes;
}

} // namespace zefro::terminal
