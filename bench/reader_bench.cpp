// The number reader over typical answers and a few long or odd ones.
#include <string>

#include <benchmark/benchmark.h>

#include "dialogue/answerinput.h"

namespace {

const std::string answers = "128\n3.00\n10\n90\n14\n50\n-14\n1e2\n.5\n14.5 \r\n"
                            "0.000000000000000000012345678901234567890e30\n1e-400\n";
constexpr int answercount = 12;

void readnumbers(benchmark::State &state) {
    for (auto _ : state) {
        zefro::stringin in(answers);
        zefro::answerinput input(in);
        for (int i = 0; i < answercount; ++i) {
            benchmark::DoNotOptimize(zefro::readnumberanswer(input));
        }
    }
    state.SetItemsProcessed(state.iterations() * answercount);
}

BENCHMARK(readnumbers);

} // namespace
