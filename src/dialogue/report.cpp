// The speed report: every figure formatted once, in the output's general
// notation, then laid out in the summary and the table.
#include "dialogue/report.h"

#include <string_view>

#include "texts.h"

namespace zefro {

// Computes the gear figures, turns them into a report value made of finished text, and prints that
// value. The figures come from one function, used for the summary ratios and the table speeds
// alike, so the two cannot disagree. Columns keep the order of gearcolumns throughout, and
// printing relies on it to pair each speed with its column by index.
std::vector<gearfigures> layoutfigures(const gearing &gears, const tyrefigures &tyre) {
    std::vector<gearfigures> figures;
    for (const auto &column : gearcolumns(gears.mode)) {
        const double ratio = overallratio(gears.pinion, gears.bell, column.constant);
        figures.push_back({column, ratio, speedfactor(tyre.circumference, ratio)});
    }
    return figures;
}

speedreport makereport(const gearing &gears, const tyrefigures &tyre, int summarydigits) {
    const auto figures = layoutfigures(gears, tyre);
    // The braces fill the members in declaration order; the two empty lists, columns and rows, are
    // filled below.
    speedreport report{generaltext(gears.pinion, summarydigits),
                       generaltext(gears.bell, summarydigits),
                       {},
                       generaltext(tyre.diameter, summarydigits),
                       generaltext(tyre.circumference, summarydigits),
                       {}};
    for (const auto &gear : figures) {
        report.columns.push_back({gear.column, generaltext(gear.ratio, summarydigits)});
    }
    for (int row = 0; row < tablerows; ++row) {
        // Row 0 is 1000 rpm and row 22, the last, 1000 + 500 * 22 = 12000.
        reportrow line{tablerpm(row), {}};
        for (const auto &gear : figures) {
            line.speeds.push_back(tablespeed(gear, row));
        }
        report.rows.push_back(std::move(line));
    }
    return report;
}

void printreport(textout &out, const speedreport &report) {
    out << texts::primary << report.pinion << "/" << report.bell << ". " << linebreak;
    out << texts::ratios << linebreak;
    for (const auto &gear : report.columns) {
        out << gear.column.summarylabel << fieldwidth{4} << gear.ratio << linebreak;
    }
    out << texts::diameter << report.diameter << texts::centimetres << linebreak;
    out << texts::rolling << report.circumference << texts::centimetres << linebreak << linebreak;

    // The last label ends the header line with a space and a newline inside
    // its field, so both count toward its width.
    out << linebreak;
    for (std::size_t c = 0; c < report.columns.size(); ++c) {
        const auto &column = report.columns[c].column;
        const std::string_view label = column.headerlabel;
        out << fieldwidth{column.headerwidth};
        if (c + 1 == report.columns.size()) {
            // Joined into one string so that a single field covers it all: a label of 5 characters
            // takes up 7 of the width.
            out << std::string(label) + " \n";
        } else {
            out << label;
        }
    }
    out << linebreak;

    // The speeds are already text, so this does not shape them; it sets the precision that runpass
    // then records in summarydigits.
    out << significant{tabledigits};
    for (const auto &row : report.rows) {
        out << fieldwidth{6} << row.rpm << ": ";
        for (std::size_t c = 0; c < row.speeds.size(); ++c) {
            out << fieldwidth{report.columns[c].column.rowwidth} << row.speeds[c].printed;
        }
        out << linebreak << linebreak;
    }
}

} // namespace zefro
