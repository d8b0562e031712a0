// What a run tells its answer watch: the kind of each answer before it is
// read, then the question it answered and exactly the text taken.
#include "io/answerwatch.h"

#include <string>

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

// A watch that writes what it hears in one line: "#" before a number, "?"
// before a character, then "question=text", or "question!" for an answer not
// taken.
answerwatch eventsin(std::string &events) {
    return {[&events](answerkind kind) { events += kind == answerkind::number ? "#" : "?"; },
            [&events](question asked, std::optional<std::string_view> text) {
                events += questionname(asked);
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
         "?tyreknown=s #circumference=128 #pinion=14 #bell=50 ?gearbox=4 ?again=n "},
        {"n 2 90 90 10 13 47 c s n 1 3.00 10 14 50 3 x",
         "?tyreknown=n ?notation=2 #width=90 #aspect=90 #rim=10 #pinion=13 #bell=47 ?gearbox=c "
         "?again=s "
         "?tyreknown=n ?notation=1 #width=3.00 #rim=10 #pinion=14 #bell=50 ?gearbox=3 ?again=x "},
        // A number's own characters, sign, point and exponent as written.
        {"s +1.5e2 .5 5. i n",
         "?tyreknown=s #circumference=+1.5e2 #pinion=.5 #bell=5. ?gearbox=i ?again=n "},
        // "1e+" is the number 1; "e+" is left for the next question, which cannot read it.
        {"s 1e+ 2\n", "?tyreknown=s #circumference=1 #pinion! ?again! "},
        // A number beyond a double is read and not taken.
        {"s 1e999\nn", "?tyreknown=s #circumference! ?again=n "},
        {"", "?tyreknown! "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input);
        std::string events;
        runoutput(c.input, eventsin(events));
        EXPECT_EQ(events, c.events);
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
