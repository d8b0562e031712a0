// Waiting for a key, as the console's pause command does.
#pragma once

#include "io/answerwatch.h"
#include "console/consoleinput.h"
#include "io/textout.h"

namespace zefro {

/// Waits for a key pressed after the pause began, when standard input is a
/// terminal that can still give one; returns at once, writing nothing,
/// otherwise. Answers typed before it began stay in `input` for the questions.
/// `watch`, if any, is told when the key is awaited, as a character.
void pause(consoleinput &input, textout &out, const answerwatch &watch = {});

} // namespace zefro
