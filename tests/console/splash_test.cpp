// The start-up screens in order: line breaks and their flushes, colours, the pause.
#include "console/splash.h"

#include <string>

#include <gtest/gtest.h>

#include "console/banners.h"
#include "texts.h"

namespace zefro {
namespace {

// Keeps what is written and marks each flush with "|".
class flushmarks final : public textsink {
  public:
    void write(std::string_view bytes) override { text += bytes; }
    void flush() override { text += '|'; }
    std::string text;
};

std::string breaks(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += "\n|";
    }
    return text;
}

std::string lines(const bannerrows &rows) {
    std::string text;
    for (const std::string &row : rows) {
        text += row + '\n';
    }
    return text;
}

TEST(showsplash, writesTheScreensWithTheirLineBreaksColoursAndPause) {
    flushmarks captured;
    textout out(captured);
    pauseby pause([&] { out << "<pause>"; });
    showsplash(out, pause, [&](std::uint16_t attribute) { out << '<' << attribute << '>'; });
    // A banner row's newline is part of the text and flushes nothing; every
    // line break flushes; output is flushed before each change of colour.
    const std::string expected = "|<3>" + breaks(8) + lines(markrows()) + breaks(1) +
                                 markcaption() + '\n' + breaks(8) + "<pause>" + breaks(11) +
                                 lines(titlerows()) + breaks(1) + std::string(texts::versionline) +
                                 '\n' + breaks(7) + "|<7>";
    EXPECT_EQ(captured.text, expected);
}

} // namespace
} // namespace zefro
