// The speed report: computed once as a value, then printed as the summary
// block and the table of road speeds.
#pragma once

#include <string>
#include <vector>

#include "calc/gearbox.h"
#include "calc/tyre.h"
#include "io/textout.h"

namespace zefro {

/// One gear of the layout: its column and the figures computed for it.
struct gearfigures {
    gearcolumn column;
    double ratio;  ///< overall ratio G
    double factor; ///< road speed in km/h per engine rpm
};

/// The table's rows: engine speeds from 1000 to 12000 rpm in steps of 500.
inline constexpr int tablerows = 23;

/// The significant digits of the table's speeds, which stay set after it.
inline constexpr int tabledigits = 3;

/// The engine speed of the table's row `row` (0 to tablerows - 1), in rpm.
constexpr int tablerpm(int row) {
    return 1000 + 500 * row;
}

/// The ratio and speed factor of every gear column of the chosen layout, in display order.
std::vector<gearfigures> layoutfigures(const gearing &gears, const tyrefigures &tyre);

/// A gear column of the report: its labels and widths, and its overall ratio
/// as the summary prints it.
struct reportcolumn {
    gearcolumn column;
    std::string ratio;
};

/// A speed of the table: the road speed and the text the table prints for it.
struct reportspeed {
    double kmh;
    std::string printed;
};

/// The speed the table prints for `gear` at its row `row` (0 to tablerows - 1).
inline reportspeed tablespeed(const gearfigures &gear, int row) {
    const double kmh = roadspeed(tablerpm(row), gear.factor);
    return {kmh, generaltext(kmh, tabledigits)};
}

/// A row of the table: its engine speed and a speed for each column.
struct reportrow {
    int rpm;
    std::vector<reportspeed> speeds;
};

/// A report as it is printed: every figure of the summary as the text it
/// prints, the columns in display order, and the table's rows.
struct speedreport {
    std::string pinion;
    std::string bell;
    std::vector<reportcolumn> columns;
    std::string diameter;
    std::string circumference;
    std::vector<reportrow> rows;
};

/// The report of an accepted pass. The summary's figures are written at
/// `summarydigits` significant digits (the output's precision when the report
/// starts), the table's speeds at tabledigits.
speedreport makereport(const gearing &gears, const tyrefigures &tyre, int summarydigits);

/// Prints the summary block and the 23-row speed table, and leaves the
/// output's precision at tabledigits, as the table sets it.
void printreport(textout &out, const speedreport &report);

} // namespace zefro
