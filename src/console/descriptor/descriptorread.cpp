// One read loop for every system with file descriptors.
#include "console/descriptor/descriptorread.h"

#include <cerrno>
#include <unistd.h>

namespace zefro {

long readdescriptor(int fd, char *to, unsigned size, void (*idle)(int fd)) {
    for (;;) {
        const ssize_t n = ::read(fd, to, size);
        if (n > 0) {
            return static_cast<long>(n);
        }
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            idle(fd);
            continue;
        }
        // End of file, or a terminal that hung up (EIO): nothing more will come.
        return 0;
    }
}

} // namespace zefro
