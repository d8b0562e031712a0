// The grid of nearby primaries as the JSON text the page parses.
#pragma once

#include <optional>
#include <string>

#include "dialogue/nearby.h"

namespace zefro {

/// The grid as one JSON object, in the order of `nearbygrid`: { answers,
/// pinionat, bellat, again, pinions, bells, own: { row, column }, gears, top,
/// rpms, gear, rpm, cells: [[printed, …] a row] }; null for no grid.
std::string gridjson(const std::optional<nearbygrid> &grid);

} // namespace zefro
