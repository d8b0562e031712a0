// The figures of a full report (every column of the comparison layout, all 23
// rows), once for each extended type the calculator can be built with.
#include <benchmark/benchmark.h>

#include "calc/extended.h"
#include "calc/gearbox.h"
#include "calc/gearformulas.h"
#include "calc/tyre.h"
#include "calc/tyreformulas.h"
#if ZEFRO_BENCH_SOFTWARE_REAL
#include "calc/portablereal.h"
#endif

namespace {

// The report's arithmetic evaluated in the extended type X: the same formulas
// the calculator is built from.
template <class X> struct arithmeticin {
    static zefro::tyrefigures tyre(double width, double aspect, double rim) {
        return zefro::formulas::frommetric<X>(width, aspect, rim);
    }
    static double ratio(double pinion, double bell, double constant) {
        return zefro::formulas::overallratio<X>(pinion, bell, constant);
    }
    static double factor(double circumference, double ratio) {
        return zefro::formulas::speedfactor<X>(circumference, ratio);
    }
    static double speed(int rpm, double factor) {
        return zefro::formulas::roadspeed<X>(rpm, factor);
    }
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

// The type the calculator is built with, and the software real where the
// build has its headers (on x86 that is the other one of the two).
BENCHMARK_TEMPLATE(reportfigures, arithmeticin<zefro::extended>);
#if ZEFRO_BENCH_SOFTWARE_REAL
BENCHMARK_TEMPLATE(reportfigures, arithmeticin<zefro::basic_extended<zefro::portablereal>>);
#endif

} // namespace
