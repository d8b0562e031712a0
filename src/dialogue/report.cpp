// Printing the speed report in the stream's general notation.
#include "dialogue/report.h"

#include <iomanip>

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
    out << "Hai scelto la primaria " << gears.pinion << "/" << gears.bell << ". " << std::endl;
    out << "Ecco i rapporti delle singole marce: " << std::endl;
    for (const auto &gear : figures) {
        out << gear.column.summarylabel << std::setw(4) << gear.ratio << std::endl;
    }
    out << "Il diametro del pneumatico e' " << tyre.diameter << "cm." << std::endl;
    out << "La circonferenza di rotolamento e' " << tyre.circumference << "cm." << std::endl
        << std::endl;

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
