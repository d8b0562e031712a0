// Replays the fuzzing corpus and every input the fuzzer ever reported through
// the same property checks the fuzz target applies.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runproperties.h"

namespace zefro {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void replay(const fs::path &folder) {
    std::vector<fs::path> files;
    for (const auto &entry : fs::directory_iterator(folder)) {
        // Dot files only keep an empty folder in git.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".")) {
            files.push_back(entry.path());
        }
    }
    for (const auto &file : files) {
        SCOPED_TRACE(file.string());
        EXPECT_EQ(runfaults(contents(file)), "");
    }
}

TEST(fuzzinputs, corpusKeepsEveryProperty) {
    const fs::path corpus = fs::path(ZEFRO_FUZZ_DIR) / "corpus";
    ASSERT_TRUE(fs::is_directory(corpus));
    replay(corpus);
}

TEST(fuzzinputs, everyFindingStaysFixed) {
    replay(fs::path(ZEFRO_FUZZ_DIR) / "regressions");
}

// The shortest inputs that still print a report in every pass: eight bytes
// each, the densest output the length bound has to allow.
TEST(fuzzinputs, denseReportsStayWithinTheBound) {
    std::string passes;
    for (int i = 0; i < 50; ++i) {
        passes += "s0 1 1is";
    }
    EXPECT_EQ(runfaults(passes), "");
}

} // namespace
} // namespace zefro
