// A full comparison-layout report made and printed into output that drops
// everything: the cost of computing and formatting alone.

#include <benchmark/benchmark.h>

#include "dialogue/report.h"

namespace {

class discard final : public zefro::textsink {
  public:
    void write(std::string_view) override {}
    void flush() override {}
};

void printreport(benchmark::State &state) {
    const zefro::gearing gears{13, 47, zefro::gearboxmode::comparison};
    const auto tyre = zefro::tyrefrommetric(90, 90, 10);
    discard nowhere;
    zefro::textout out(nowhere);
    for (auto _ : state) {
        zefro::printreport(out, zefro::makereport(gears, tyre, zefro::startdigits));
    }
}

BENCHMARK(printreport);

} // namespace
