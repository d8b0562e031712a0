// Reading a file descriptor that may have been left non-blocking.
#pragma once

namespace zefro {

/// Reads what is there on `fd` into `to`, waiting if nothing is: at least one
/// byte, or 0 once input has ended or hung up. Interrupted reads are retried;
/// where the descriptor is non-blocking and has nothing yet, `idle(fd)` waits
/// a while before the next try.
long readdescriptor(int fd, char *to, unsigned size, void (*idle)(int fd));

} // namespace zefro
