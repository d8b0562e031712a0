// Where the first key press ends in what a terminal delivers.
#include "console/keys.h"

#include <gtest/gtest.h>

namespace zefro {
namespace {

TEST(keylength, takesOneKeyWithEveryByteOfItsSequence) {
    const struct {
        std::string_view bytes;
        std::size_t key;
    } cases[] = {
        {"", 0},
        {"x", 1},
        {"xs 128\n", 1},            // a key, then answers typed or pasted with it
        {"\n14\n", 1},              // Enter is a key of one byte
        {"\x1b", 1},                // Escape alone
        {"\x1b[A", 3},              // an arrow
        {"\x1b[Ax", 3},             // an arrow, then an answer
        {"\x1b[1;5C50\n", 6},       // Ctrl-arrow: parameters before the final byte
        {"\x1b[15~s", 5},           // F5
        {"\x1b[", 2},               // a sequence cut short keeps what there is
        {"\x1bOPs", 3},             // F1 in the SS3 form
        {"\x1bxs", 2},              // Alt-x
        {"\xc3\xa8s", 2},           // a two-byte UTF-8 letter
        {"\xe2\x82\xac\n", 3},      // a three-byte UTF-8 character
        {"\xf0\x9f\x9b\xb5x", 4},   // a four-byte UTF-8 character
        {"\xc3s", 1},               // a lead byte without its continuation
        {"\x1b\xc3\xa8x", 3},       // Alt with a UTF-8 letter
    };
    for (const auto &c : cases) {
        EXPECT_EQ(keylength(c.bytes), c.key) << '"' << c.bytes << '"';
    }
}

} // namespace
} // namespace zefro
