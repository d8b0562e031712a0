// Waiting for a key, as the console's pause command does.
#pragma once

#include <ostream>

#include "console/consoleinput.h"

namespace zefro {

/// Waits for a key pressed after the pause began, when standard input is a
/// terminal that can still give one; returns at once, writing nothing,
/// otherwise. Answers typed before it began stay in `input` for the questions.
void pause(consoleinput &input, std::ostream &out);

} // namespace zefro
