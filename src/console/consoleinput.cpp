// Reading standard input through a buffer of our own, and taking what is already waiting.
#include "console/consoleinput.h"

#include <cstring>
#include <string_view>

#include "console/keys.h"
#include "console/terminal.h"

namespace zefro {

namespace {

// Unread input is a window over buffer_. Refilling overwrites that buffer, so it suits only a
// used-up window, while bytes taken around a pause are appended behind what is unread. Every read
// goes through readsome, which makes the first end or failure final.
constexpr unsigned chunk = 4096;

} // namespace

consoleinput::consoleinput(int fd) : fd_(fd), terminal_(terminal::openinput(fd)) {}

long consoleinput::readsome(char *to, unsigned size) {
    if (ended_) {
        return 0;
    }
    const long n = terminal::readinput(fd_, to, size);
    if (n <= 0) {
        ended_ = true;
        return 0;
    }
    return n;
}

void consoleinput::append(const char *from, std::size_t size) {
    const std::size_t unread = static_cast<std::size_t>(windowend() - windowbegin());
    if (unread > 0 && windowbegin() != buffer_.data()) {
        std::memmove(buffer_.data(), windowbegin(), unread);
    }
    // Unread bytes must already be at the front: with 10 unread at offset 4086 and 5 to add, this
    // shrinks the buffer to 15. It may also reallocate, so the window is set again below.
    buffer_.resize(unread + size);
    if (size > 0) {
        std::memcpy(buffer_.data() + unread, from, size);
    }
    window(buffer_.data(), buffer_.data() + buffer_.size());
}

void consoleinput::takewaiting() {
    char bytes[chunk];
    while (!ended_ && terminal::inputwaiting(fd_)) {
        const long n = readsome(bytes, chunk);
        // At end of input n is 0: nothing is added, and ended_ stops the loop.
        append(bytes, static_cast<std::size_t>(n));
    }
}

bool consoleinput::waitkey() {
    char bytes[chunk];
    const long n = readsome(bytes, chunk);
    if (n <= 0) {
        return false;
    }
    const std::size_t key = keylength(std::string_view(bytes, static_cast<std::size_t>(n)));
    // If an up arrow (ESC [ A) and "12" arrive together, n is 5 and key 3, so "12" is kept.
    append(bytes + key, static_cast<std::size_t>(n) - key);
    return true;
}

bool consoleinput::refill() {
    // An append may have left the buffer shorter than a chunk.
    buffer_.resize(chunk);
    const long n = readsome(buffer_.data(), chunk);
    if (n <= 0) {
        window(nullptr, nullptr);
        return false;
    }
    window(buffer_.data(), buffer_.data() + n);
    return true;
}

} // namespace zefro
