// Running the program on a pseudo-terminal: start, keys, screen, job control, end.
#include "ptyrun.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <gtest/gtest.h>

namespace zefro::testing {

namespace {

using clock = std::chrono::steady_clock;

// What the small shell tells the test about its job, one fixed-size record at a time.
struct record {
    // A job's records come in a fixed order: 'P' once and first, with its process id, then a 'T'
    // for each stop seen, and 'E' last; 'T' and 'E' carry the raw wait status.
    char kind;
    int value;
};

// A record is far smaller than what a pipe takes in one piece, so pump() can read it back whole
// with a single read of the same size.
void say(int to, char kind, int value) {
    const record r{kind, value};
    [[maybe_unused]] const auto n = write(to, &r, sizeof r);
}

// The test runner may have been started with signals ignored or blocked;
// the program must meet them as a shell would give them.
void plainsignals() {
    // The loop also meets SIGKILL and SIGSTOP, whose action cannot be changed; signal() only fails
    // there. Ignored signals and the blocked mask survive execvp, so both are reset before it.
    for (int sig = 1; sig < NSIG; ++sig) {
        signal(sig, SIG_DFL);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// In the forked session leader: start the program as a job in a process group
// of its own, in the terminal's foreground, and report on it until it ends.
[[noreturn]] void runjob(const char *const *command, int reports) {
    // A gate for the job: no byte is ever written to it, and its closing is the signal.
    int go[2];
    if (pipe(go) != 0) {
        _exit(127);
    }
    const pid_t job = fork();
    if (job == 0) {
        close(reports);
        // The job's own copy of the write end must go, or its read below would never meet the end
        // of the pipe.
        close(go[1]);
        char c;
        // Wait until the job owns the terminal.
        [[maybe_unused]] const auto n = read(go[0], &c, 1);
        close(go[0]);
        execvp(command[0], const_cast<char *const *>(command));
        _exit(127);
    }
    // Done while the job still waits at the gate, since a parent cannot move a child to another
    // group once it has called execvp. The group must exist before tcsetpgrp names it.
    setpgid(job, job);
    tcsetpgrp(STDIN_FILENO, job);
    close(go[0]);
    // The last write end closes here: the job's read returns 0 and it goes on to execvp, already
    // in the foreground.
    close(go[1]);
    say(reports, 'P', job);
    for (;;) {
        int status = 0;
        // WUNTRACED makes waitpid return for a stop as well as for the end, so one job may pass
        // here several times.
        if (waitpid(job, &status, WUNTRACED) < 0) {
            if (errno == EINTR) {
                continue;
            }
            _exit(127);
        }
        if (WIFSTOPPED(status)) {
            say(reports, 'T', status);
            continue;
        }
        say(reports, 'E', status);
        // The shell's own status is 0 however the job ended; the job's status travels only in the
        // 'E' record.
        _exit(0);
    }
}

clock::time_point deadline() {
    return clock::now() + patience;
}

// Keeps a short wait within the overall one: with 5 ms left and a span of 20 ms, the result is the
// earlier time, 5 ms away.
clock::time_point soonest(clock::time_point a, milliseconds span) {
    return std::min(a, clock::now() + span);
}

} // namespace

// A failure up to the fork is recorded and leaves child_ negative, so the destructor has no
// process to kill or wait for. With `asjob`, construction also waits for the job's process id, so
// pid() is known afterwards.
ptyrun::ptyrun(const char *const *command, const ptyoptions &options) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        return;
    }
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    tcgetattr(slave_, &initial_);
    // Written before the program starts, so surely before its first pause.
    if (!options.typedahead.empty() &&
        write(master_, options.typedahead.data(), options.typedahead.size()) !=
            static_cast<ssize_t>(options.typedahead.size())) {
        ADD_FAILURE() << "typing ahead: " << std::strerror(errno);
    }
    int reports[2] = {-1, -1};
    if (options.asjob && pipe(reports) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    int output[2] = {-1, -1};
    if (options.outputtopipe && pipe(output) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return;
    }
    child_ = fork();
    if (child_ < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return;
    }
    if (child_ == 0) {
        // hangup() works only if the parent's close is the last one; a copy of master_ left open
        // in the child would keep the terminal alive.
        close(master_);
        if (reports[0] >= 0) {
            close(reports[0]);
        }
        // This starts a new session and puts the terminal on descriptors 0, 1 and 2, so the output
        // pipe can replace standard output only after it.
        if (login_tty(slave_) != 0) {
            _exit(127);
        }
        if (output[1] >= 0) {
            dup2(output[1], STDOUT_FILENO);
            // With a reader left in the child, closeoutput() would not break the pipe and the
            // program's write would raise no SIGPIPE.
            close(output[0]);
            close(output[1]);
        }
        plainsignals();
        if (options.term != nullptr) {
            setenv("TERM", options.term, 1);
        } else {
            unsetenv("TERM");
        }
        // Must follow plainsignals(), which would undo it; an ignored signal stays ignored through
        // execvp.
        if (options.ignorehangup) {
            signal(SIGHUP, SIG_IGN);
        }
        if (options.asjob) {
            runjob(command, reports[1]);
        }
        execvp(command[0], const_cast<char *const *>(command));
        _exit(127);
    }
    if (output[1] >= 0) {
        close(output[1]);
        output_ = output[0];
    }
    if (options.asjob) {
        // While the parent held a write end, the shell's exit would not show as a hang-up in
        // pump().
        close(reports[1]);
        reports_ = reports[0];
        const auto job = report(deadline(), 'P');
        EXPECT_TRUE(job) << "the job did not start";
        program_ = job.value_or(-1);
    } else {
        program_ = child_;
    }
}

ptyrun::~ptyrun() {
    if (child_ > 0 && !ended_) {
        // A job that never reported leaves -1 here, and kill(-1, ...) would reach every process
        // the user may signal. The job goes before the shell, whose death alone would not end it.
        if (program_ > 0) {
            kill(program_, SIGKILL);
        }
        kill(child_, SIGKILL);
    }
    if (child_ > 0) {
        // After waitend() has already collected the child this call just fails, which is harmless.
        waitpid(child_, nullptr, 0);
    }
    for (int fd : {master_, slave_, reports_, output_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void ptyrun::type(std::string_view keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()))
        << std::strerror(errno);
}

// Reads whatever reaches the screen or comes from the shell before `until`.
// Descriptors already closed (negative) are passed over by poll.
void ptyrun::pump(clock::time_point until) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {reports_, POLLIN, 0}};
    const auto left = std::chrono::duration_cast<milliseconds>(until - clock::now()).count();
    // A negative timeout would make poll wait without end, so a time already past becomes 0. One
    // call does one poll and at most one read of each descriptor; callers loop.
    if (poll(fds, 2, static_cast<int>(std::max<long long>(left, 0))) <= 0) {
        return;
    }
    if ((fds[0].revents & POLLIN) != 0) {
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) {
            screen_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    // A hang-up may come with records still in the pipe: each call takes one, and only an empty
    // read closes the descriptor.
    if ((fds[1].revents & (POLLIN | POLLHUP)) != 0) {
        record r{};
        if (read(reports_, &r, sizeof r) == static_cast<ssize_t>(sizeof r)) {
            messages_.push_back({r.kind, r.value});
        } else {
            close(reports_);
            reports_ = -1;
        }
    }
}

std::optional<std::size_t> ptyrun::waitfor(std::string_view text, std::size_t from) {
    const auto until = deadline();
    for (;;) {
        const auto at = screen_.find(text, from);
        if (at != std::string::npos) {
            return at;
        }
        if (clock::now() >= until) {
            return std::nullopt;
        }
        pump(until);
    }
}

// Output does not cut the wait short: the whole span is spent and all that arrives is kept in
// screen_.
bool ptyrun::quiet(milliseconds span) {
    const std::size_t before = screen_.size();
    const auto until = clock::now() + span;
    while (clock::now() < until) {
        pump(until);
    }
    return screen_.size() == before;
}

termios ptyrun::settings() const {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
}

void ptyrun::setsettings(const termios &to) {
    tcsetattr(slave_, TCSANOW, &to);
}

bool ptyrun::waitkeymode() {
    const auto until = deadline();
    for (;;) {
        if ((settings().c_lflag & (ICANON | ECHO)) == 0) {
            return true;
        }
        if (clock::now() >= until) {
            return false;
        }
        // A change of mode wakes no poll, so the settings are looked at again at least about every
        // 10 ms.
        pump(soonest(until, milliseconds(10)));
    }
}

std::optional<int> ptyrun::report(clock::time_point until, char want) {
    for (;;) {
        // Takes the oldest record of the wanted kind and leaves the others queued, so waiting for
        // 'E' passes over a 'T' nobody asked for.
        const auto it = std::find_if(messages_.begin(), messages_.end(),
                                     [want](const message &m) { return m.kind == want; });
        if (it != messages_.end()) {
            const int value = it->value;
            messages_.erase(it);
            return value;
        }
        if (clock::now() >= until || reports_ < 0) {
            return std::nullopt;
        }
        pump(until);
    }
}

bool ptyrun::waitstopped() {
    return report(deadline(), 'T').has_value();
}

void ptyrun::hangup() {
    close(master_);
    master_ = -1;
}

void ptyrun::closeoutput() {
    close(output_);
    output_ = -1;
}

std::optional<int> ptyrun::waitend() {
    if (ended_) {
        return ended_;
    }
    const auto until = deadline();
    // Under `asjob`, child_ is the shell, so the job's status must come from its 'E' record;
    // waitpid then only collects the shell.
    if (reports_ >= 0 || !messages_.empty()) {
        ended_ = report(until, 'E');
        if (ended_) {
            waitpid(child_, nullptr, 0);
        }
        return ended_;
    }
    for (;;) {
        int status = 0;
        if (waitpid(child_, &status, WNOHANG) == child_) {
            ended_ = status;
            return ended_;
        }
        if (clock::now() >= until) {
            return std::nullopt;
        }
        // Reading on while waiting keeps a full terminal buffer from blocking the program before
        // its end. The child's exit may not wake poll, hence the 20 ms slices.
        pump(soonest(until, milliseconds(20)));
    }
}

// Comparing by field leaves out padding, which a memcmp of the whole structure would take in.
bool samesettings(const termios &a, const termios &b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
           cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

} // namespace zefro::testing
