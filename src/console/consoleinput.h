// The one owner of standard input: a buffer that the questions and the pause share.
#pragma once

#include <cstddef>
#include <vector>

#include "io/textin.h"

namespace zefro {

/// Reads a file descriptor straight into a buffer of its own, which the
/// questions read; the pause moves what the rider already typed into the same
/// buffer before it waits, so those answers are not lost.
class consoleinput final : public textin {
  public:
    explicit consoleinput(int fd);

    int fd() const { return fd_; }
    /// Whether the descriptor is a terminal (on Windows, a console); decided when built.
    bool isterminal() const { return terminal_; }
    /// Whether input has ended or hung up; once it has, nothing more is read.
    bool ended() const { return ended_; }

    /// Moves every byte already waiting on the descriptor into the buffer,
    /// behind the unread ones, without waiting for more.
    void takewaiting();
    /// Waits for the next key press and drops it, with every byte of the
    /// sequence it sends; bytes that came with it (a paste, fast typing) stay
    /// in the buffer as answers. False if input ends first.
    bool waitkey();

  protected:
    bool refill() override;

  private:
    // Reads what is there into `to`, waiting if nothing is; 0 once input has ended.
    long readsome(char *to, unsigned size);
    // Puts bytes behind the unread ones.
    void append(const char *from, std::size_t size);

    int fd_;
    bool terminal_;
    bool ended_ = false;
    std::vector<char> buffer_;
};

} // namespace zefro
