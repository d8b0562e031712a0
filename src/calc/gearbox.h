// The built-in gearbox layouts and the ratio and speed arithmetic of a gear.
#pragma once

#include <span>
#include <string_view>

namespace zefro {

/// A gearbox layout.
enum class gearboxmode { threespeed, fourspeed, shortfourth, comparison };

/// One gear of a layout, in display order: its labels, constant and report
/// widths, and whether it is the short fourth (the chart sets that one apart).
struct gearcolumn {
    std::string_view summarylabel;
    std::string_view headerlabel;
    double constant;
    int headerwidth;
    int rowwidth;
    bool shortfourth = false;
};

/// Pinion and clutch-bell teeth (reals, both above zero once accepted) and the layout.
struct gearing {
    double pinion = 0;
    double bell = 0;
    gearboxmode mode = gearboxmode::fourspeed;
};

/// The gear columns of a layout in display order: 3, 4, 4 or 5 of them.
std::span<const gearcolumn> gearcolumns(gearboxmode mode);

/// Overall ratio G = (bell / pinion) * constant. Takes the two counts because
/// the primary ratio is never rounded on its own.
double overallratio(double pinion, double bell, double constant);

/// Road speed in km/h per engine rpm, from the circumference in cm and G.
double speedfactor(double circumference, double ratio);

/// Road speed in km/h at an engine speed in rpm.
double roadspeed(int rpm, double factor);

} // namespace zefro
