// The banners' geometry: row lengths, cells, strokes and bars, the caption's columns.
#include "console/banners.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zefro {
namespace {

// A half-open span of columns: the cell at 22 of width 9 covers columns 22 to 30, and column 31 is
// already outside it.
struct cell {
    std::size_t column;
    std::size_t width;
};

struct bannercase {
    const char *name;
    bannerrows rows;
    std::size_t length;
    std::vector<cell> cells;
};

// Cells must stay within the row length, since the stroke test cuts them out with substr. The last
// cell of "mark" ends at column 54 of 57, so columns 55 and 56 have to be blank.
std::vector<bannercase> banners() {
    return {
        {"mark", markrows(), 57, {{22, 9}, {35, 8}, {47, 8}}},
        {"title", titlerows(), 68, {{11, 8}, {23, 8}, {35, 8}, {47, 8}, {59, 8}}},
    };
}

// The pointer refers into banner.cells, so it is valid only while that banner lives. Null means a
// gap between letters or a margin.
const cell *cellat(const bannercase &banner, std::size_t column) {
    for (const cell &c : banner.cells) {
        if (column >= c.column && column < c.column + c.width) {
            return &c;
        }
    }
    return nullptr;
}

TEST(banners, rowsAreOfOneLengthWithEveryStarInsideItsCell) {
    for (const bannercase &banner : banners()) {
        SCOPED_TRACE(banner.name);
        // A wrong row count ends the whole test here, so the banners after it go unchecked.
        ASSERT_EQ(banner.rows.size(), 8u);
        for (const std::string &row : banner.rows) {
            SCOPED_TRACE(row);
            EXPECT_EQ(row.size(), banner.length);
            for (std::size_t i = 0; i < row.size(); ++i) {
                EXPECT_TRUE(row[i] == ' ' || row[i] == '*') << "column " << i;
                if (row[i] == '*') {
                    EXPECT_NE(cellat(banner, i), nullptr) << "column " << i;
                }
            }
        }
    }
}

// Within a cell, every run of "*" is a stroke three wide or a bar of six to
// nine that fits the cell, and every letter is drawn on all eight rows.
TEST(banners, lettersAreStrokesAndBars) {
    for (const bannercase &banner : banners()) {
        SCOPED_TRACE(banner.name);
        for (const cell &c : banner.cells) {
            SCOPED_TRACE(c.column);
            for (const std::string &row : banner.rows) {
                const std::string inside = row.substr(c.column, c.width);
                SCOPED_TRACE(inside);
                EXPECT_NE(inside.find('*'), std::string::npos);
                std::size_t run = 0;
                // The index goes one past the end so that a run touching the cell's right edge is
                // still closed and measured: with stars in columns 5 to 7 of an 8-wide cell, the
                // run of 3 is checked at i = 8.
                for (std::size_t i = 0; i <= inside.size(); ++i) {
                    if (i < inside.size() && inside[i] == '*') {
                        ++run;
                        continue;
                    }
                    if (run > 0) {
                        EXPECT_TRUE(run == 3 || (run >= 6 && run <= 9)) << "a run of " << run;
                    }
                    run = 0;
                }
            }
        }
    }
}

TEST(banners, captionSpellsTheMarkUnderItsLetters) {
    const std::string caption = markcaption();
    ASSERT_EQ(caption.size(), 57u);
    struct word {
        std::size_t column;
        std::string text;
    };
    std::vector<word> words;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A word opens at a non-blank that follows a blank or starts the caption; testing i == 0
        // first avoids reading before the string. The first non-blank therefore always opens a
        // word before words.back() is used.
        if (caption[i] != ' ' && (i == 0 || caption[i - 1] == ' ')) {
            words.push_back({i, ""});
        }
        if (caption[i] != ' ') {
            words.back().text += caption[i];
        }
    }
    // Must stop the test on a mismatch, because the loop below indexes three words.
    ASSERT_EQ(words.size(), 3u) << caption;
    // These are the starting columns of the "mark" cells in banners(); moving a letter means
    // changing both.
    const std::size_t columns[] = {22, 35, 47};
    const char initials[] = {'Q', 'D', 'X'};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(words[i].text);
        EXPECT_EQ(words[i].column, columns[i]);
        EXPECT_EQ(words[i].text[0], initials[i]);
        for (const char c : words[i].text) {
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'');
        }
    }
}

} // namespace
} // namespace zefro
