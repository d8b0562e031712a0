// The speed report: summary block and the table of road speeds.
#pragma once

#include <span>
#include <vector>

#include "calc/gearbox.h"
#include "calc/tyre.h"
#include "console/textout.h"

namespace zefro {

/// One gear of the report: its column and the figures computed for it.
struct gearfigures {
    gearcolumn column;
    double ratio;  ///< overall ratio G
    double factor; ///< road speed in km/h per engine rpm
};

/// The table's rows: engine speeds from 1000 to 12000 rpm in steps of 500.
inline constexpr int tablerows = 23;

/// The engine speed of the table's row `row` (0 to tablerows - 1), in rpm.
constexpr int tablerpm(int row) {
    return 1000 + 500 * row;
}

/// The ratio and speed factor of every gear column of the chosen layout, in display order.
std::vector<gearfigures> layoutfigures(const gearing &gears, const tyrefigures &tyre);

/// Prints the summary block and the 23-row speed table. The summary uses the
/// precision the output already has; the table sets 3, and leaves it so.
void printreport(textout &out, const gearing &gears, const tyrefigures &tyre,
                 std::span<const gearfigures> figures);

} // namespace zefro
