// Properties every whole run must keep, whatever bytes the rider's input holds.
#pragma once

#include <string>
#include <string_view>

namespace zefro {

/// Runs the whole dialogue in process with input as the rider's entire input
/// and returns what it did wrong, one line per broken property; empty when the
/// run kept them all. Checked: exit status 0, exactly one final pause, the
/// output ends with the closing notes, the output stays within a linear bound
/// of the input's length, and every report's table has its 23 rows.
std::string runfaults(std::string_view input);

} // namespace zefro
