// What the program's next read of an answer is for, for whoever offers the rider a keyboard.
#pragma once

#include <functional>

namespace zefro {

/// A number, or one character (a one-letter answer, or the pause's key).
enum class answerkind { number, character };

/// Told what each read of an answer is for, before it is read, so that a page
/// can offer the keyboard it needs. An empty one is told nothing, as at a
/// terminal, whose one keyboard serves every answer.
using answerwatch = std::function<void(answerkind)>;

} // namespace zefro
