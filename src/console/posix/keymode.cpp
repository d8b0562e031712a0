// Key-at-a-time terminal mode, with signal handlers that never leave it behind.
#include "console/ansi/keymode.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

#include "console/color.h"

namespace zefro {

namespace {

// Shared with the signal handler, so plain globals set before it can run.
int termfd = -1;
termios before{};
termios during{};
volatile std::sig_atomic_t changed = 0;

// Signals that end the process (SIGPIPE too: the pause writes to an output
// whose reader may be gone), and the two of job control.
constexpr std::array<int, 7> caught = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGTSTP, SIGCONT};
std::array<struct sigaction, caught.size()> previous{};
std::array<bool, caught.size()> installed{};
struct sigaction ours {};

// Back to the key mode, if this process has the terminal (setting it from the
// background would only stop us again).
void reenter() {
    if (changed != 0 && tcgetpgrp(termfd) == getpgrp()) {
        tcsetattr(termfd, TCSANOW, &during);
    }
}

// Only async-signal-safe calls here.
extern "C" void onsignal(int sig) {
    const int savederrno = errno;
    if (sig == SIGCONT) {
        reenter();
        errno = savederrno;
        return;
    }
    if (changed != 0) {
        tcsetattr(termfd, TCSANOW, &before);
    }
    if (sig != SIGTSTP) {
        // The run ends here: the rider's shell gets its own colours back.
        resetcolorfromsignal();
    }
    // Let the signal do what it would have done without us.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(sig, &plain, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
    // Only a stop comes back here: once the process is continued, or at once
    // when its process group is orphaned and the stop was dropped. Either way
    // the pause is still waiting, so its mode comes back.
    sigaction(sig, &ours, nullptr);
    reenter();
    errno = savederrno;
}

sigset_t caughtset() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : caught) {
        sigaddset(&set, sig);
    }
    return set;
}

// Blocks the caught signals for its lifetime, so that the mode and the
// handlers change together.
class blocked {
  public:
    blocked() {
        const sigset_t set = caughtset();
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~blocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

  private:
    sigset_t old_;
};

void install() {
    ours.sa_handler = onsignal;
    ours.sa_mask = caughtset();
    ours.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < caught.size(); ++i) {
        sigaction(caught[i], nullptr, &previous[i]);
        // A signal the process was started to ignore stays ignored.
        installed[i] = previous[i].sa_handler != SIG_IGN;
        if (installed[i]) {
            sigaction(caught[i], &ours, nullptr);
        }
    }
}

void uninstall() {
    for (std::size_t i = 0; i < caught.size(); ++i) {
        if (installed[i]) {
            sigaction(caught[i], &previous[i], nullptr);
        }
    }
}

} // namespace

keymode::keymode(int fd) {
    termios now{};
    if (tcgetattr(fd, &now) != 0) {
        return;
    }
    const blocked hold;
    termfd = fd;
    before = now;
    during = now;
    // Only what the pause needs: no line editing, no echo, a read returns
    // as soon as one byte is there. Signals from the keyboard still work.
    during.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    during.c_cc[VMIN] = 1;
    during.c_cc[VTIME] = 0;
    install();
    // TCSANOW: draining or flushing first would lose keys typed ahead.
    if (tcsetattr(fd, TCSANOW, &during) != 0) {
        uninstall();
        return;
    }
    changed = 1;
    changed_ = true;
}

keymode::~keymode() {
    if (!changed_) {
        return;
    }
    const blocked hold;
    tcsetattr(termfd, TCSANOW, &before);
    changed = 0;
    uninstall();
}

} // namespace zefro
