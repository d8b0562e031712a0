// What a run tells its answer watch: where each pass begins; before each answer is read, its kind,
// its question and the answers a choice acts on; after, exactly the text taken.
#include "io/answerwatch.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/run.h"

namespace zefro {
namespace {

// The output of a run over `input`, `watch` told of its answers.
std::string runoutput(const std::string &input, const answerwatch &watch = {}) {
    pauseby nopause([] {});
    stringin in(input);
    textcapture captured;
    textout out(captured);
    runzefro(in, out, nopause, nullptr, watch);
    return captured.text;
}

// A watch that writes what it hears in one line: "| " where a pass begins, "#" before a number, "?"
// before a character, the question's name and a choice's answers in
// brackets; then "=text", or "!" for an answer not taken, and "(another
// question)" if the answer is said to answer a question other than the one asked.
answerwatch eventsin(std::string &events) {
    auto asked = std::make_shared<std::optional<question>>();
    return {[&events] { events += "| "; },
            [&events, asked](const asking &next) {
                *asked = next.asked;
                events += next.kind == answerkind::number ? "#" : "?";
                events += next.asked ? questionname(*next.asked) : "(no question)";
                if (!next.choices.empty()) {
                    events += "[";
                    for (const auto &offered : next.choices) {
                        events += offered.answer;
                    }
                    events += "]";
                }
            },
            [&events, asked](question answered, std::optional<std::string_view> text) {
                events += *asked == answered ? "" : "(another question)";
                events += text ? "=" + std::string(*text) + " " : "! ";
            }};
}

TEST(answerwatch, hearsEachQuestionAndTheTextTaken) {
    const struct {
        const char *input;
        const char *events;
    } cases[] = {
        // Two answers on one line, the blanks before an answer not taken with it.
        {"s 128\n14\n\t 50\n4\nn\n",
         "| ?tyreknown[sn]=s #circumference=128 #pinion=14 #bell=50 ?gearbox[34ci]=4 "
         "?again[sn]=n "},
        {"n 2 90 90 10 13 47 c s n 1 3.00 10 14 50 3 x",
         "| ?tyreknown[sn]=n ?notation[12]=2 #width=90 #aspect=90 #rim=10 #pinion=13 #bell=47 "
         "?gearbox[34ci]=c ?again[sn]=s "
         "| ?tyreknown[sn]=n ?notation[12]=1 #width=3.00 #rim=10 #pinion=14 #bell=50 "
         "?gearbox[34ci]=3 ?again[sn]=x "},
        // A number's own characters, sign, point and exponent as written.
        {"s +1.5e2 .5 5. i n",
         "| ?tyreknown[sn]=s #circumference=+1.5e2 #pinion=.5 #bell=5. ?gearbox[34ci]=i "
         "?again[sn]=n "},
        // "1e+" is the number 1; "e+" is left for the next question, which cannot read it.
        {"s 1e+ 2\n", "| ?tyreknown[sn]=s #circumference=1 #pinion! ?again[sn]! "},
        // A number beyond a double is read and not taken.
        {"s 1e999\nn", "| ?tyreknown[sn]=s #circumference! ?again[sn]=n "},
        {"", "| ?tyreknown[sn]! "},
        // A pass rejected at its gearbox, asked for again: the next begins.
        {"s 128 14 50 x s s 128 14 50 3 n",
         "| ?tyreknown[sn]=s #circumference=128 #pinion=14 #bell=50 ?gearbox[34ci]=x "
         "?again[sn]=s | ?tyreknown[sn]=s #circumference=128 #pinion=14 #bell=50 "
         "?gearbox[34ci]=3 ?again[sn]=n "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        std::string events;
        runoutput(c.input, eventsin(events));
        EXPECT_EQ(events, c.events);
    }
}

// Each line is heard once, as the question that reads its first answer
// reads it: right after that question's prompt, before its line break,
// however many answers the line holds; blank lines on the way are heard too.
TEST(answerwatch, hearsEachLineWhereItIsRead) {
    const struct {
        const char *input;
        std::vector<const char *> heard; // each "<line>" with the prompt's end before it
    } cases[] = {
        // Two answers on one line: heard at the first, not again at the second.
        {"s 128\n14\n", {"premi [s]: <s 128>\n", "pignoncino: <14>\n"}},
        // An empty line and a line of blanks before an answer, all at the question reading it.
        {"\n  \ns\n", {"premi [s]: <><  ><s>\n"}},
        // A last line with no line end.
        {"n\n1", {"premi [s]: <n>\n", "premi [2]: <1>\n"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        textcapture captured;
        answerwatch watch;
        watch.linetaken = [&captured](std::string_view line) { captured.text += "<" + std::string(line) + ">"; };
        pauseby nopause([] {});
        stringin in(c.input);
        textout out(captured);
        runzefro(in, out, nopause, nullptr, watch);
        std::size_t lines = 0;
        for (const char *heard : c.heard) {
            EXPECT_NE(captured.text.find(heard), std::string::npos) << heard << " in\n" << captured.text;
            lines += static_cast<std::size_t>(std::count(heard, heard + std::strlen(heard), '<'));
        }
        EXPECT_EQ(static_cast<std::size_t>(std::count(captured.text.begin(), captured.text.end(), '<')), lines);
    }
}

TEST(answerwatch, leavesTheOutputAsItIs) {
    const std::string input = "s 128 14 50 4 s n 2 90 90 10 14 50 c s s x n";
    std::string events;
    EXPECT_EQ(runoutput(input, eventsin(events)), runoutput(input));
    EXPECT_FALSE(events.empty());
}

} // namespace
} // namespace zefro
