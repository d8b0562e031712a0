// Reading standard input through a buffer of our own, and taking what is already waiting.
#include "console/consoleinput.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace zefro {

namespace {

constexpr unsigned chunk = 4096;

#ifndef _WIN32
// Whether a read would return at once: bytes are there, or input ended or hung up.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    int n;
    while ((n = poll(&p, 1, 0)) < 0 && errno == EINTR) {
    }
    return n > 0;
}
#endif

} // namespace

#ifdef _WIN32
namespace {

// A console, not merely a character device such as NUL.
bool isconsole(int fd) {
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(fd)), &mode) != 0;
}

} // namespace

consoleinput::consoleinput(int fd) : fd_(fd), terminal_(isconsole(fd)) {
    // Redirected input is read byte for byte, as elsewhere: in text mode the
    // runtime would end it at the first Ctrl-Z byte. CR needs no translation,
    // the answer readers take it for white space. A console keeps its text
    // mode, where Ctrl-Z at the start of a line is how a rider ends input.
    if (!terminal_) {
        _setmode(fd, _O_BINARY);
    }
}

long consoleinput::readsome(char *to, unsigned size) {
    if (ended_) {
        return 0;
    }
    const int n = _read(fd_, to, size);
    if (n <= 0) {
        ended_ = true;
        return 0;
    }
    return n;
}
#else
consoleinput::consoleinput(int fd) : fd_(fd), terminal_(isatty(fd) != 0) {}

long consoleinput::readsome(char *to, unsigned size) {
    while (!ended_) {
        const ssize_t n = ::read(fd_, to, size);
        if (n > 0) {
            return static_cast<long>(n);
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Someone left the descriptor non-blocking: wait for it instead.
            pollfd p{fd_, POLLIN, 0};
            poll(&p, 1, -1);
            continue;
        }
        // End of file, or a terminal that hung up (EIO): nothing more will come.
        ended_ = true;
    }
    return 0;
}

void consoleinput::takewaiting() {
    const std::size_t unread = static_cast<std::size_t>(egptr() - gptr());
    if (unread > 0) {
        std::memmove(buffer_.data(), gptr(), unread);
    }
    std::size_t have = unread;
    while (!ended_ && readable(fd_)) {
        buffer_.resize(have + chunk);
        have += static_cast<std::size_t>(readsome(buffer_.data() + have, chunk));
    }
    buffer_.resize(have);
    setg(buffer_.data(), buffer_.data(), buffer_.data() + have);
}

bool consoleinput::waitkey() {
    char key[64];
    return readsome(key, sizeof key) > 0;
}
#endif

consoleinput::int_type consoleinput::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    buffer_.resize(chunk);
    const long n = readsome(buffer_.data(), chunk);
    if (n <= 0) {
        setg(nullptr, nullptr, nullptr);
        return traits_type::eof();
    }
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
}

} // namespace zefro
