// Waiting for a key, as the console's pause command does.
#pragma once

namespace zefro {

/// Waits for a key when a rider can press one; returns at once otherwise.
void pause();

} // namespace zefro
