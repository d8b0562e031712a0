// printreport of a full comparison-layout report into a stream that drops
// everything: the cost of formatting alone.
#include <ostream>
#include <streambuf>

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
    const auto figures = zefro::layoutfigures(gears, tyre);
    discardbuf discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        zefro::printreport(out, gears, tyre, figures);
    }
}

BENCHMARK(printreport);

} // namespace
