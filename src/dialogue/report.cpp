// Printing the speed report in the output's general notation.
#include "dialogue/report.h"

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

void printreport(textout &out, const gearing &gears, const tyrefigures &tyre,
                 std::span<const gearfigures> figures) {
    out << texts::primary << gears.pinion << "/" << gears.bell << ". " << linebreak;
    out << texts::ratios << linebreak;
    for (const auto &gear : figures) {
        out << gear.column.summarylabel << fieldwidth{4} << gear.ratio << linebreak;
    }
    out << texts::diameter << tyre.diameter << texts::centimetres << linebreak;
    out << texts::rolling << tyre.circumference << texts::centimetres << linebreak << linebreak;

    out << linebreak;
    for (const auto &gear : figures) {
        out << fieldwidth{gear.column.headerwidth} << gear.column.headerlabel;
    }
    out << linebreak;

    for (int row = 0; row < tablerows; ++row) {
        const int rpm = tablerpm(row);
        out << fieldwidth{6} << rpm << ": " << significant{3};
        for (const auto &gear : figures) {
            out << fieldwidth{gear.column.rowwidth} << roadspeed(rpm, gear.factor);
        }
        out << linebreak << linebreak;
    }
}

} // namespace zefro
