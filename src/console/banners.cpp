// Block letters of "*" and how they are laid out in the two banners.
#include "console/banners.h"

#include <initializer_list>
#include <string_view>

namespace zefro {

namespace {

// One letter, row by row, as wide as its cell. Vertical strokes are three "*"
// wide and bars six to nine long.
using glyph = std::array<std::string_view, bannerheight>;

// clang-format off
constexpr glyph letterq = {
    " ******  ",
    "***  *** ",
    "***  *** ",
    "***  *** ",
    "***  *** ",
    "***  *** ",
    " ********",
    "      ***",
};
constexpr glyph letterd = {
    "******  ",
    "***  ***",
    "***  ***",
    "***  ***",
    "***  ***",
    "***  ***",
    "***  ***",
    "******  ",
};
constexpr glyph letterx = {
    "***  ***",
    "***  ***",
    " ****** ",
    "  ***   ",
    "   ***  ",
    " ****** ",
    "***  ***",
    "***  ***",
};

constexpr glyph letterz = {
    "********",
    "     ***",
    "    *** ",
    "   ***  ",
    "  ***   ",
    " ***    ",
    "***     ",
    "********",
};
constexpr glyph lettere = {
    "********",
    "***     ",
    "***     ",
    "******  ",
    "***     ",
    "***     ",
    "***     ",
    "********",
};
constexpr glyph letterf = {
    "********",
    "***     ",
    "***     ",
    "******  ",
    "***     ",
    "***     ",
    "***     ",
    "***     ",
};
constexpr glyph letterr = {
    "******* ",
    "***  ***",
    "***  ***",
    "******* ",
    "*** *** ",
    "***  ***",
    "***  ***",
    "***  ***",
};
constexpr glyph lettero = {
    " ****** ",
    "***  ***",
    "***  ***",
    "***  ***",
    "***  ***",
    "***  ***",
    "***  ***",
    " ****** ",
};
// clang-format on

// A letter and the column its cell starts at.
struct placed {
    std::size_t column;
    const glyph &letter;
};

bannerrows lay(std::size_t length, std::initializer_list<placed> letters) {
    bannerrows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].assign(length, ' ');
        for (const placed &p : letters) {
            rows[r].replace(p.column, p.letter[r].size(), p.letter[r]);
        }
    }
    return rows;
}

} // namespace

bannerrows markrows() {
    return lay(57, {{22, letterq}, {35, letterd}, {47, letterx}});
}

std::string markcaption() {
    std::string row(57, ' ');
    row.replace(22, 6, "Quadri");
    row.replace(35, 7, "Disegni");
    row.replace(47, 10, "Xilografie");
    return row;
}

bannerrows titlerows() {
    return lay(68, {{11, letterz}, {23, lettere}, {35, letterf}, {47, letterr}, {59, lettero}});
}

} // namespace zefro
