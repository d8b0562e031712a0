// The console layer on a POSIX system: the terminal's own descriptors and TERM.
#include "console/terminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace zefro::terminal {

bool openinput(int fd) {
    return isatty(fd) != 0;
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
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Someone left the descriptor non-blocking: wait for it instead.
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, -1);
            continue;
        }
        // End of file, or a terminal that hung up (EIO): nothing more will come.
        return 0;
    }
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

int endrun(int status) {
    return status;
}

// A terminal has one keyboard for every answer.
void expectanswer(answerkind) {}

} // namespace zefro::terminal
