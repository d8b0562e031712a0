// A double as the fewest significant digits that read back as the same double.
#pragma once

#include <string>

namespace zefro {

/// `x` (finite) in %g at the fewest significant digits, 15 to 17, that read
/// back as exactly `x`.
std::string shortesttext(double x);

} // namespace zefro
