// Console text attributes and the one routine that changes them.
#pragma once

#include <cstdint>
#include <string>

namespace zefro {

/// Text attributes in the Windows console encoding: foreground bits blue 1,
/// green 2, red 4, intensity 8; background bits the same, shifted by four.
inline constexpr std::uint16_t ATTR_SPLASH = 3; // cyan on black
inline constexpr std::uint16_t ATTR_NORMAL = 7; // grey-white on black

/// Sets the colour of text written to standard output from now on, after
/// flushing what is already written. Where the console has no attributes of
/// its own, a terminal gets ANSI sequences; a pipe or a file gets nothing.
void setcolor(std::uint16_t attribute);

/// Puts the terminal's own colours back if the program changed them, for a
/// signal that ends the run. Async-signal-safe: one write(2) of a fixed sequence.
void resetcolorfromsignal();

/// The ANSI sequence that stands for an attribute. Grey-white and black are
/// the terminal's own default colours, so that light and dark themes both
/// read well; the other colour bits map to the eight ANSI colours.
std::string ansicolor(std::uint16_t attribute);

} // namespace zefro
