// Reading character and number answers: what is taken and what stays pending.
#include "dialogue/answerinput.h"

#include <cmath>
#include <locale>
#include <string>

#include <gtest/gtest.h>

namespace zefro {
namespace {

// Empties the input, so it must come after the reading under test; what it returns is what that
// reading left pending.
std::string rest(answerinput &input) {
    std::string out;
    for (auto c = input.get(); c; c = input.get()) {
        out.push_back(*c);
    }
    return out;
}

// `value` counts only where the status is ok; `pending` is checked in every row.
struct numbercase {
    const char *text;
    numberstatus status;
    double value;
    const char *pending;
};

TEST(numberanswer, takesTheLongestClassicNumber) {
    // An exponent is taken only with at least one digit: "1e+" gives 1 and leaves both "e+". Text
    // that starts no number stays whole, as "-.e5" does, but a number too large for a double, as
    // "1e999", is unreadable and still used up. White space before an answer is used up even when
    // nothing follows it.
    const numbercase cases[] = {
        {"3.00", numberstatus::ok, 3, ""},
        {"90\n", numberstatus::ok, 90, "\n"},
        {"-14", numberstatus::ok, -14, ""},
        {"1e2", numberstatus::ok, 100, ""},
        {"  7x", numberstatus::ok, 7, "x"},
        {"1.5.2", numberstatus::ok, 1.5, ".2"},
        {".5", numberstatus::ok, 0.5, ""},
        {"5.", numberstatus::ok, 5, ""},
        {"+7", numberstatus::ok, 7, ""},
        {"0x10", numberstatus::ok, 0, "x10"},
        {"1e", numberstatus::ok, 1, "e"},
        {"1e+", numberstatus::ok, 1, "e+"},
        {"2E-1 ", numberstatus::ok, 0.2, " "},
        {"\n\t 120 rest", numberstatus::ok, 120, " rest"},
        {"14,5", numberstatus::ok, 14, ",5"},
        {"0.1", numberstatus::ok, 0.1, ""},
        // Correctly rounded: the decimal lies just above the midpoint of two doubles.
        {"9007199254740993.0000001", numberstatus::ok, 9007199254740994.0, ""},
        {"1e-400", numberstatus::ok, 0, ""},
        {"abc", numberstatus::unreadable, 0, "abc"},
        {"i\n", numberstatus::unreadable, 0, "i\n"},
        {"-", numberstatus::unreadable, 0, "-"},
        {".", numberstatus::unreadable, 0, "."},
        {"-.e5", numberstatus::unreadable, 0, "-.e5"},
        {"nan", numberstatus::unreadable, 0, "nan"},
        {"1e999", numberstatus::unreadable, 0, ""},
        {"-1e999", numberstatus::unreadable, 0, ""},
        {"123456789e99999999999999999999", numberstatus::unreadable, 0, ""},
        {"", numberstatus::endofinput, 0, ""},
        {" \n\r\n", numberstatus::endofinput, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        stringin in(c.text);
        answerinput input(in);
        const auto answer = readnumberanswer(input);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == numberstatus::ok) {
            // Compared exactly, since EXPECT_DOUBLE_EQ would accept a neighbouring double and miss
            // a wrong rounding.
            EXPECT_EQ(answer.value, c.value);
        }
        EXPECT_EQ(rest(input), c.pending);
    }
}

TEST(numberanswer, underflowKeepsItsSign) {
    // The last text needs its leading zeros and its exponent together to fall below the smallest
    // double; 1e-300 alone would still fit.
    const char *texts[] = {"-1e-400", "-0", "-0.000000000000000000000000000001e-300"};
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        stringin in(text);
        answerinput input(in);
        const auto answer = readnumberanswer(input);
        ASSERT_EQ(answer.status, numberstatus::ok);
        EXPECT_EQ(answer.value, 0);
        // -0.0 equals 0, so the comparison above cannot see a lost sign.
        EXPECT_TRUE(std::signbit(answer.value));
    }
}

// A million digits before the exponent: its sign and size still decide
// between zero and a value beyond a double, whatever the exponent's length.
TEST(numberanswer, longDigitRunsMeetLongExponents) {
    // An exponent capped before the digits are counted would turn both results round: the nines
    // with e-99999 would be too large, and the second text with e99999 would be zero. As written,
    // the second is 1e-1000001 times 1e1000400.
    const std::string nines(1'000'000, '9');
    const std::string zeros(1'000'000, '0');
    const struct {
        std::string text;
        numberstatus status;
    } cases[] = {
        {nines + "e-1000400", numberstatus::ok},                // about 1e-401
        {"0." + zeros + "1e1000400", numberstatus::unreadable}, // about 1e399
    };
    for (const auto &c : cases) {
        // Only the last 12 characters, enough to show the exponent without a million digits in the
        // failure message.
        SCOPED_TRACE(c.text.substr(c.text.size() - 12));
        stringin in(c.text);
        answerinput input(in);
        const auto answer = readnumberanswer(input);
        EXPECT_EQ(answer.status, c.status);
        if (c.status == numberstatus::ok) {
            EXPECT_EQ(answer.value, 0);
        }
        EXPECT_EQ(rest(input), "");
    }
}

// A locale whose decimal separator is the comma, as an Italian one has.
struct commadecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(numberanswer, ignoresTheLocale) {
    // The locale owns the facet and deletes it with its last copy.
    const std::locale comma(std::locale::classic(), new commadecimal);
    const std::locale previous = std::locale::global(comma);
    // Each text catches one mistake: a reader that followed the locale would take "3,5" as 3.5,
    // and would stop at the point in "2.5" with 2.
    stringin in("3,5 2.5");
    answerinput input(in);
    const auto first = readnumberanswer(input);
    EXPECT_EQ(rest(input), ",5 2.5");
    stringin second("2.5");
    answerinput other(second);
    const auto point = readnumberanswer(other);
    // The global locale is shared by the whole test program, so nothing before this line may leave
    // the test early; the check above is an EXPECT, which goes on after a failure.
    std::locale::global(previous);
    EXPECT_EQ(first.value, 3);
    EXPECT_EQ(point.value, 2.5);
}

TEST(charanswer, firstNonWhiteCharacterRestPending) {
    const struct {
        const char *text;
        char answer;
        const char *pending;
    } cases[] = {{"s 120\n", 's', " 120\n"},
                 {" \t\r\n\v\fS", 'S', ""},
                 {"si\n", 's', "i\n"},
                 {"\xc3\xa8\n", '\xc3', "\xa8\n"}};
    // An answer is one byte, not one letter: of the two UTF-8 bytes in the last row the first is
    // the answer and the second stays pending.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        stringin in(c.text);
        answerinput input(in);
        EXPECT_EQ(readcharanswer(input), c.answer);
        EXPECT_EQ(rest(input), c.pending);
    }
    // White space alone holds no answer: it is skipped to the end, and the result is empty rather
    // than a blank.
    stringin blank(" \n\t");
    answerinput input(blank);
    EXPECT_EQ(readcharanswer(input), std::nullopt);
}

// The newline goes with its line, so the next reading starts at "14" and not at an empty rest.
TEST(answerinput, droplineTakesThroughTheNewline) {
    stringin in("abc def\n14\n");
    answerinput input(in);
    input.dropline();
    EXPECT_EQ(rest(input), "14\n");
}

} // namespace
} // namespace zefro
