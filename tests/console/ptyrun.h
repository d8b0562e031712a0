// The real program run on a pseudo-terminal of its own, driven as a rider would.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <termios.h>
#include <vector>

namespace zefro::testing {

using std::chrono::milliseconds;

/// How long any awaited thing may take before the test gives up on it.
inline constexpr milliseconds patience{10000};

struct ptyoptions {
    /// Text the rider typed before the program even started.
    std::string typedahead{};
    /// The program starts with hang-ups ignored, as under nohup.
    bool ignorehangup = false;
    /// The program runs as a job of a small shell in the same session, so that
    /// the keyboard's stop signal can stop it (an orphaned job is never stopped).
    bool asjob = false;
    /// Standard output goes to a pipe the test holds instead of the terminal;
    /// nothing reads it until closeoutput() closes it.
    bool outputtopipe = false;
    /// The program's TERM; null leaves it out of the environment.
    const char *term = "xterm";
};

/// One run of `command` (a program and its arguments, ending in a null) with a new terminal as its
/// controlling terminal and its standard input, output and error, and TERM as the options say.
class ptyrun {
  public:
    ptyrun(const char *const *command, const ptyoptions &options = {});
    ~ptyrun();
    ptyrun(const ptyrun &) = delete;
    ptyrun &operator=(const ptyrun &) = delete;

    /// Keys pressed on the terminal.
    void type(std::string_view keys);
    /// Waits until the screen holds `text` at or after `from`; its position, if it came.
    std::optional<std::size_t> waitfor(std::string_view text, std::size_t from = 0);
    /// Whether nothing more reaches the screen for `span`.
    bool quiet(milliseconds span);
    /// Everything the program wrote so far, with the terminal's echo of the keys.
    const std::string &screen() const { return screen_; }
    /// The terminal's settings now, and as they were before the program started.
    termios settings() const;
    const termios &initial() const { return initial_; }
    /// Sets the terminal's settings, as a shell does once a job of its has stopped.
    void setsettings(const termios &to);
    /// Waits until the terminal delivers keys one at a time without echo.
    bool waitkeymode();
    /// Waits until the program's job has stopped (only with `asjob`).
    bool waitstopped();
    /// The program's process.
    pid_t pid() const { return program_; }
    /// Closes the terminal's controlling side, as when a window is closed.
    void hangup();
    /// Closes the reading end of the output pipe (only with `outputtopipe`),
    /// as when the program that reads it ends.
    void closeoutput();
    /// Waits for the program to end; its wait status, if it ended in time.
    std::optional<int> waitend();

  private:
    struct message {
        char kind; // 'P' the job's process id, 'T' stopped, 'E' ended with a wait status
        int value;
    };

    void pump(std::chrono::steady_clock::time_point until);
    std::optional<int> report(std::chrono::steady_clock::time_point until, char want);

    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1; // the program, or the shell that runs it as a job
    pid_t program_ = -1;
    int reports_ = -1; // what the shell says about its job
    int output_ = -1;  // the reading end of the output pipe
    std::vector<message> messages_;
    std::optional<int> ended_;
    std::string screen_;
    termios initial_{};
};

/// Whether two sets of terminal settings are the same in every field that matters.
bool samesettings(const termios &a, const termios &b);

} // namespace zefro::testing
