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

/// What main returns at the end of a run that ends with `status`; where
/// returning from main does not end the program (a browser page, after a wait
/// for the rider), it also sees that the program ends.
int endrun(int status);

/// What the program's next read of an answer is for: a number, or one
/// character (a one-letter answer, or the pause's key).
enum class answerkind { number, character };

/// Tells the console which kind of answer comes next, before it is read, so
/// that a page can offer the keyboard it needs; elsewhere nothing changes.
void expectanswer(answerkind kind);

} // namespace zefro::terminal
