// The end of input at each question of a pass: that question still writes its
// prompt and line break, nothing more is asked, and the closing notes follow.
#include "dialogue/pass.h"
#include "dialogue/run.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "texts.h"

namespace zefro {
namespace {

// A text as the output shows it when a line break follows: a question, or a message.
std::string withbreak(std::string_view text) {
    return std::string(text) + '\n';
}

const std::string tyreknown = withbreak(texts::tyreknown);
const std::string circumference = withbreak(texts::circumference);
const std::string sizes = withbreak(texts::sizes);
const std::string notation = withbreak(texts::notation);
const std::string width = withbreak(texts::width);
const std::string aspect = withbreak(texts::aspect);
const std::string rim = withbreak(texts::rim);
const std::string pinion = withbreak(texts::pinion);
const std::string bell = withbreak(texts::bell);
const std::string gearbox = withbreak(texts::gearbox);
const std::string again = withbreak(texts::again);
const std::string closing = "\n" + std::string(texts::unitsnote) + "\n" +
                            std::string(texts::roughnote) + "\n" + std::string(texts::credits) +
                            "\n\n" + std::string(texts::contact) + "\n\n\n";

struct endcase {
    const char *input;
    std::vector<std::string> dialogue; // everything before the closing notes
};

TEST(pass, endOfInputAtEachQuestion) {
    const endcase cases[] = {
        {"", {tyreknown}},
        {"s\n", {tyreknown, circumference}},
        {"n\n", {tyreknown, sizes, notation}},
        {"n\n1\n", {tyreknown, sizes, notation, width}},
        {"n\n1\n3.00\n", {tyreknown, sizes, notation, width, rim}},
        {"n\n2\n90\n", {tyreknown, sizes, notation, width, aspect}},
        {"n\n2\n90\n90\n", {tyreknown, sizes, notation, width, aspect, rim}},
        {"s\n128\n", {tyreknown, circumference, pinion}},
        {"s\n128\n14\n", {tyreknown, circumference, pinion, bell}},
        {"s\n128\n14\n50\n", {tyreknown, circumference, pinion, bell, gearbox}},
        // Rejected passes still reach the again question, which meets the end.
        {"n\n3\n", {tyreknown, sizes, notation, std::string(texts::badnotation), again}},
        {"s\n128\n0\n50\n",
         {tyreknown, circumference, pinion, bell, withbreak(texts::badteeth), again}},
        {"s\n128\n14\n50\nx\n",
         {tyreknown, circumference, pinion, bell, gearbox, withbreak(texts::badgearbox) + "\n",
          again}},
        // A last answer with no newline after it still counts; only white space
        // after it is the same as nothing.
        {"s\n128", {tyreknown, circumference, pinion}},
        {"s\n128\n14 \t\r\n\n  ", {tyreknown, circumference, pinion, bell}},
        // The first question of a later pass.
        {"n\n3\ns\n",
         {tyreknown, sizes, notation, std::string(texts::badnotation), again, tyreknown}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        std::string expected;
        for (const auto &part : c.dialogue) {
            expected += part;
        }
        stringin in(c.input);
        textcapture captured;
        textout out(captured);
        int pauses = 0;
        pauseby counted([&] { ++pauses; });
        runzefro(in, out, counted);
        EXPECT_EQ(captured.text, expected + closing);
        EXPECT_EQ(pauses, 1);
    }
}

TEST(pass, endOfInputAfterAReportEndsAtTheAgainQuestion) {
    stringin in("s 128 14 50 4");
    textcapture captured;
    textout out(captured);
    pauseby nopause([] {});
    runzefro(in, out, nopause);
    const std::string text = captured.text;
    const std::string end = "\n\n" + again + closing;
    ASSERT_TRUE(text.ends_with(end));
    // Right before it: the last table row and its empty line.
    const auto row = text.rfind('\n', text.size() - end.size() - 1) + 1;
    EXPECT_EQ(text.substr(row, 8), " 12000: ");
}

TEST(pass, summaryDigitsSixUntilAReportThenThree) {
    // A pass rejected for its teeth prints no report and leaves the digits
    // alone; the first report's summary is at six, the later ones at the
    // table's three, where the output stands too. The diameter of a 128 cm
    // circumference, 128 / pi = 40.7437, shows which.
    stringin in("s 128 0 50 s s 128 14 50 4 s s 128 14 50 4 n");
    textcapture captured;
    textout out(captured);
    questions ask(in, out);
    runstate state;
    EXPECT_EQ(state.summarydigits, 6);
    const struct {
        bool another;
        int digits;
        const char *diameter;
    } passes[] = {{true, 6, nullptr}, {true, 3, "40.7437cm."}, {false, 3, "40.7cm."}};
    for (const auto &p : passes) {
        captured.text.clear();
        EXPECT_EQ(runpass(ask, state), p.another);
        EXPECT_EQ(state.summarydigits, p.digits);
        EXPECT_EQ(out.digits(), p.digits);
        const std::string diameter = std::string(texts::diameter) + (p.diameter ? p.diameter : "");
        EXPECT_EQ(captured.text.find(diameter) != std::string::npos, p.diameter != nullptr)
            << captured.text;
    }
}

} // namespace
} // namespace zefro
