// Whole runs in process: the closing notes, the single final pause, no endless passes.
#include "dialogue/run.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "texts.h"

namespace zefro {
namespace {

struct runresult {
    int status;
    int pauses;
    std::string output;
};

runresult run(const std::string &input) {
    stringin in(input);
    textcapture captured;
    textout out(captured);
    int pauses = 0;
    pauseby counted([&] { ++pauses; });
    const int status = runzefro(in, out, counted);
    return {status, pauses, captured.text};
}

std::size_t count(const std::string &text, std::string_view what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

const std::string closing = std::string(texts::contact) + "\n\n\n";

TEST(run, everyInputEndsWithClosingNotesAndOnePause) {
    const char *inputs[] = {
        "",      "n",  "s 128 14 50 4 n",   "s 128 14 50 4 s",
        "x 3 s", "si", "s 1e999 s s abc s", "s 128 0 50 s n 2 90 90 10 14 50 C n"};
    for (const char *input : inputs) {
        SCOPED_TRACE(input);
        const auto r = run(input);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.pauses, 1);
        ASSERT_GE(r.output.size(), closing.size());
        EXPECT_EQ(r.output.substr(r.output.size() - closing.size()), closing);
        EXPECT_EQ(count(r.output, texts::unitsnote), 1u);
    }
}

TEST(run, passesRepeatOnlyOnLowerCaseS) {
    EXPECT_EQ(count(run("x 3 s x 3 s x 3 S x 3 s").output, texts::tyreknown), 3u);
}

TEST(run, unreadableNumberDropsItsLine) {
    // "si": the i is left for the circumference question; the rest of that line
    // goes with it, and the next line answers the again question.
    const auto r = run("si 14 50\ns\nx 3 n\n");
    EXPECT_EQ(count(r.output, texts::unreadablenumber), 1u);
    EXPECT_EQ(count(r.output, texts::tyreknown), 2u);
    EXPECT_EQ(count(r.output, texts::pinion), 0u);
}

} // namespace
} // namespace zefro
