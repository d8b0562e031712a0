// Printing the speed report in the stream's general notation.
#include "dialogue/report.h"

#include <iomanip>

#include "texts.h"

namespace zefro {

std::vector<gearfigures> layoutfigures(const gearing &gears, const tyrefigures &tyre) {
    std::vector<gearfigures> figures;
    for (const auto &column : gearcolumns(gears.mode)) {
        const double ratio = overallratio(gears.pinion, gears.bell, column.constant);
        figures.push_back({column, ratio, speedfactor(tyre.circumference, ratio)});
    }
    return figures;
}

void printreport(std::ostream &out, const gearing &gears, const tyrefigures &tyre,
                 std::span<const gearfigures> figures) {
    out << texts::primary << gears.pinion << "/" << gears.bell << ". " << std::endl;
    out << texts::ratios << std::endl;
    for (const auto &gear : figures) {
        out << gear.column.summarylabel << std::setw(4) << gear.ratio << std::endl;
    }
    out << texts::diameter << tyre.diameter << texts::centimetres << std::endl;
    out << texts::rolling << tyre.circumference << texts::centimetres << std::endl << std::endl;

    out << std::endl;
    for (const auto &gear : figures) {
        out << std::setw(gear.column.headerwidth) << gear.column.headerlabel;
    }
    out << std::endl;

    for (int row = 0; row < tablerows; ++row) {
        const int rpm = tablerpm(row);
        out << std::setw(6) << rpm << ": " << std::setprecision(3);
        for (const auto &gear : figures) {
            out << std::setw(gear.column.rowwidth) << roadspeed(rpm, gear.factor);
        }
        out << std::endl << std::endl;
    }
}

} // namespace zefro
