// printreport of a full comparison-layout report into a stream that drops
// everything: the cost of formatting alone.
#include <ostream>
#include <streambuf>
#include <vector>

#include <benchmark/benchmark.h>

#include "dialogue/report.h"

namespace {

class discardbuf : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

void printreport(benchmark::State &state) {
    const zefro::gearing gears{13, 47, zefro::gearboxmode::comparison};
    const auto tyre = zefro::tyrefrommetric(90, 90, 10);
    std::vector<zefro::gearfigures> figures;
    for (const auto &column : zefro::gearcolumns(gears.mode)) {
        const double ratio = zefro::overallratio(gears.pinion, gears.bell, column.constant);
        figures.push_back({column, ratio, zefro::speedfactor(tyre.circumference, ratio)});
    }
    discardbuf discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        zefro::printreport(out, gears, tyre, figures);
    }
}

BENCHMARK(printreport);

} // namespace
