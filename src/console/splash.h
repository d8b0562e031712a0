// The start-up screens shown once at the head of a run.
#pragma once

#include <cstdint>
#include <functional>

#include "io/pauser.h"
#include "io/textout.h"

namespace zefro {

/// Shows the maker's mark, pauses, then shows the title and the version, all
/// in the splash colour; switches back to the normal colour at the end.
/// `color` is called with each attribute, after `out` has been flushed.
void showsplash(textout &out, pauser &pause, const std::function<void(std::uint16_t)> &color);

} // namespace zefro
