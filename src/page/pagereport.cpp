// The report's figures to the page: one call with plain numbers and two arrays
// in the program's memory, which the page copies before the call returns.
#include "page/pagereport.h"

#include <algorithm>
#include <array>
#include <emscripten.h>
#include <string_view>

namespace zefro {

namespace {

EM_JS(void, pagereportstarts, (), { Module.zefroterminal.reportstarts(); });

// `labels` holds the columns' labels, each ended by a newline; `speeds` the
// columns' rows one column after the other, `rpms` the rows' engine speeds.
EM_JS(void, pagereportprinted,
      (int layout, double pinion, double bell, double diameter, double circumference,
       const char *labels, const int *rpms, int rows, const double *speeds, int columns),
      {
          const names = UTF8ToString(labels).split("\n");
          const rpm = Array.from(HEAP32.subarray(rpms >> 2, (rpms >> 2) + rows));
          const gears = [];
          for (let c = 0; c < columns; ++c) {
              const start = (speeds >> 3) + c * rows;
              gears.push(
                  {label : names[c], speeds : Array.from(HEAPF64.subarray(start, start + rows))});
          }
          Module.zefroterminal.report({
              layout : String.fromCharCode(layout),
              pinion : pinion,
              bell : bell,
              diameter : diameter,
              circumference : circumference,
              rpm : rpm,
              columns : gears
          });
      });

// The header label without the spaces and newline that lay out the header line.
std::string_view trimmed(std::string_view label) {
    const auto end = label.find_last_not_of(" \n");
    return label.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

} // namespace

void pagereport::reportstarts() {
    pagereportstarts();
}

// Fixed room, no allocation: a layout has five columns at most, and a header
// label is a word or two.
void pagereport::reportprinted(const gearing &gears, const tyrefigures &tyre,
                               std::span<const gearfigures> figures) {
    constexpr std::size_t maxcolumns = 5;
    std::array<char, maxcolumns * 24 + 1> labels{};
    std::array<int, tablerows> rpms{};
    std::array<double, maxcolumns * tablerows> speeds{};
    const std::size_t columns = std::min(figures.size(), maxcolumns);
    for (int row = 0; row < tablerows; ++row) {
        rpms[row] = tablerpm(row);
    }
    auto label = labels.begin();
    for (std::size_t c = 0; c < columns; ++c) {
        const auto text = trimmed(figures[c].column.headerlabel).substr(0, 23);
        label = std::copy(text.begin(), text.end(), label);
        *label++ = '\n';
        for (int row = 0; row < tablerows; ++row) {
            speeds[c * tablerows + row] = roadspeed(rpms[row], figures[c].factor);
        }
    }
    pagereportprinted(static_cast<char>(gears.mode), gears.pinion, gears.bell, tyre.diameter,
                      tyre.circumference, labels.data(), rpms.data(), tablerows, speeds.data(),
                      static_cast<int>(columns));
}

} // namespace zefro
