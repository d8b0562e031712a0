// The figures of a full report (every column of the comparison layout, all 23
// rows), once for each extended type the calculator can be built with.
#include <benchmark/benchmark.h>

#include "calc/gearbox.h"
#include "calc/tyre.h"

namespace {

// The report's arithmetic with the native 64-bit-significand long double. A
// build on another extended type gets a struct of its own with the same three
// members and one more BENCHMARK_TEMPLATE line below.
struct nativeextended {
    static zefro::tyrefigures tyre(double width, double aspect, double rim) {
        return zefro::tyrefrommetric(width, aspect, rim);
    }
    static double ratio(double pinion, double bell, double constant) {
        return zefro::overallratio(pinion, bell, constant);
    }
    static double factor(double circumference, double ratio) {
        return zefro::speedfactor(circumference, ratio);
    }
    static double speed(int rpm, double factor) { return zefro::roadspeed(rpm, factor); }
};

template <class arithmetic> void reportfigures(benchmark::State &state) {
    double width = 90, aspect = 90, rim = 10, pinion = 13, bell = 47;
    const auto columns = zefro::gearcolumns(zefro::gearboxmode::comparison);
    for (auto _ : state) {
        // Keeps the compiler from folding the figures into constants.
        benchmark::DoNotOptimize(width);
        benchmark::DoNotOptimize(pinion);
        const auto tyre = arithmetic::tyre(width, aspect, rim);
        for (const auto &column : columns) {
            const double ratio = arithmetic::ratio(pinion, bell, column.constant);
            const double factor = arithmetic::factor(tyre.circumference, ratio);
            for (int rpm = 1000; rpm <= 12000; rpm += 500) {
                benchmark::DoNotOptimize(arithmetic::speed(rpm, factor));
            }
        }
    }
}

BENCHMARK_TEMPLATE(reportfigures, nativeextended);

} // namespace
