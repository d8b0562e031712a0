// Console attributes as ANSI sequences.
#include "console/color.h"

#include <gtest/gtest.h>

namespace zefro {
namespace {

TEST(ansicolor, mapsTheWindowsColourBits) {
    // Windows counts blue 1, green 2, red 4; ANSI counts red 1, green 2, blue 4.
    const struct {
        std::uint16_t attribute;
        const char *sequence;
    } cases[] = {
        {ATTR_SPLASH, "\x1b[0;36m"}, // green and blue: cyan
        {ATTR_NORMAL, "\x1b[0m"},    // grey-white on black: the terminal's own colours
        {1, "\x1b[0;34m"},
        {4, "\x1b[0;31m"},
        {6, "\x1b[0;33m"},               // red and green: yellow
        {0, "\x1b[0;30m"},               // black on black is asked for, not the default
        {8 | 7, "\x1b[0;97m"},           // intensity: the bright colours
        {8 | 3 | 0x40, "\x1b[0;96;41m"}, // bright cyan on red
        {7 | 0x10, "\x1b[0;44m"},        // default text colour on blue
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ansicolor(c.attribute), c.sequence) << c.attribute;
    }
}

} // namespace
} // namespace zefro
