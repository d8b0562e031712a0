// What each platform gives the console layer: its input, and whether its output shows colour.
#pragma once

namespace zefro::terminal {

/// Readies descriptor `fd` for reading answers; returns whether a rider types
/// at it (a terminal; on Windows, a console).
bool openinput(int fd);

/// Reads what is there into `to`, waiting if nothing is: at least one byte,
/// or 0 once input has ended or hung up.
long readinput(int fd, char *to, unsigned size);

/// Whether a read would return at once: bytes are there, or input has ended.
bool inputwaiting(int fd);

/// Whether standard output is a terminal that shows ANSI colour sequences
/// (not asked on Windows, whose console colours through text attributes).
bool showscolour();

} // namespace zefro::terminal
