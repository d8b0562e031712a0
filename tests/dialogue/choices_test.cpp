// Every answer a choice offers, fed to a pass, does what the offer says: the
// question that comes next, the layout of the report, whether the run goes
// on; and an answer not offered does what the prompt's letters imply.
#include "io/questionlist.h"

#include <optional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "dialogue/run.h"
#include "texts.h"

namespace zefro {
namespace {

// The run over `input` as a line of what happened: "|" where a pass begins,
// each question asked by name, each report as its columns' labels ("*" after
// the short fourth's) in brackets.
class journal final : public reportobserver {
  public:
    void reportstarts() override {}
    void reportprinted(const speedreport &report) override {
        text += " [";
        for (const auto &gear : report.columns) {
            text += gear.column.headerlabel;
            text += gear.column.shortfourth ? "* " : " ";
        }
        text.back() = ']';
    }
    std::string text;
};

std::string happenings(const std::string &input) {
    journal seen;
    const answerwatch watch{[&seen] { seen.text += seen.text.empty() ? "|" : " |"; },
                            [&seen](const asking &next) {
                                if (next.asked) {
                                    seen.text += " ";
                                    seen.text += questionname(*next.asked);
                                }
                            },
                            {}};
    pauseby nopause([] {});
    stringin in(input);
    textcapture captured;
    textout out(captured);
    runzefro(in, out, nopause, &seen, watch);
    return seen.text;
}

struct answercase {
    question asked;
    const char *answer;
    const char *before; // the answers that reach the question
    const char *after;  // the answers that follow it
    std::string happens;
};

// 128 cm, 14/50, up to the gearbox question; the four speeds' report and the
// again question after it.
const std::string bycircumference = "| tyreknown circumference pinion bell gearbox";
const std::string bysizes = "| tyreknown notation width rim pinion bell gearbox";
const std::string fourspeed = " [Prima Seconda Terza Quarta] again";

const answercase offeredcases[] = {
    {question::tyreknown, "s", "", "128 14 50 4 n", bycircumference + fourspeed},
    {question::tyreknown, "n", "", "1 3 10 14 50 4 n", bysizes + fourspeed},
    {question::notation, "1", "n", "3 10 14 50 4 n", bysizes + fourspeed},
    {question::notation, "2", "n", "90 90 10 14 50 4 n",
     "| tyreknown notation width aspect rim pinion bell gearbox" + fourspeed},
    {question::gearbox, "3", "s 128 14 50", "n", bycircumference + " [Prima Seconda Terza] again"},
    {question::gearbox, "4", "s 128 14 50", "n", bycircumference + fourspeed},
    {question::gearbox, "c", "s 128 14 50", "n",
     bycircumference + " [Prima Seconda Terza Quarta*] again"},
    {question::gearbox, "i", "s 128 14 50", "n",
     bycircumference + " [Prima Seconda Terza Quarta Quarta corta*] again"},
    {question::again, "s", "s 128 14 50 4", "", bycircumference + fourspeed + " | tyreknown"},
    // The "s" after it is never read: the run has ended.
    {question::again, "n", "s 128 14 50 4", "s", bycircumference + fourspeed},
};

// Answers no choice offers: "n" stands for any but "s", upper case included;
// a choice without such an answer rejects them, and the pass goes to its
// again question.
const answercase otheranswers[] = {
    {question::tyreknown, "S", "", "1 3 10 14 50 4 n", bysizes + fourspeed},
    {question::tyreknown, "x", "", "1 3 10 14 50 4 n", bysizes + fourspeed},
    {question::notation, "3", "n", "n", "| tyreknown notation again"},
    {question::notation, "s", "n", "n", "| tyreknown notation again"},
    {question::gearbox, "C", "s 128 14 50", "n", bycircumference + " again"},
    {question::gearbox, "I", "s 128 14 50", "n", bycircumference + " again"},
    {question::gearbox, "5", "s 128 14 50", "n", bycircumference + " again"},
    {question::gearbox, "s", "s 128 14 50", "n", bycircumference + " again"},
    {question::again, "S", "s 128 14 50 4", "s", bycircumference + fourspeed},
    {question::again, "x", "s 128 14 50 4", "s", bycircumference + fourspeed},
};

void runcases(std::span<const answercase> cases) {
    for (const auto &c : cases) {
        const std::string input = std::string(c.before) + " " + c.answer + " " + c.after;
        SCOPED_TRACE(input);
        EXPECT_EQ(happenings(input), c.happens);
    }
}

TEST(choices, everyOfferedAnswerDoesWhatItMeans) {
    // Each answer every question offers has its case, so a choice added to
    // the list cannot go untried.
    for (const question asked : {question::tyreknown, question::circumference, question::notation,
                                 question::width, question::aspect, question::rim, question::pinion,
                                 question::bell, question::gearbox, question::again}) {
        for (const auto &offer : choices(asked)) {
            SCOPED_TRACE(std::string(questionname(asked)) + " " + std::string(offer.answer));
            bool tried = false;
            for (const auto &c : offeredcases) {
                tried = tried || (c.asked == asked && offer.answer == c.answer);
            }
            EXPECT_TRUE(tried);
        }
    }
    runcases(offeredcases);
}

TEST(choices, answersNotOfferedAsThePromptsImply) {
    runcases(otheranswers);
    // What the page is told "n" means is what any such answer selects.
    EXPECT_EQ(selected(question::tyreknown, 'S'), selection::sizes);
    EXPECT_EQ(selected(question::again, 'x'), selection::end);
    EXPECT_EQ(selected(question::gearbox, 'C'), std::nullopt);
}

TEST(choices, thePromptsAskForTheOfferedLetters) {
    // The letters a prompt puts in brackets are the answers its choice
    // offers, but for the one standing for the rest, which no prompt names.
    const struct {
        question asked;
        std::string_view prompt;
    } prompts[] = {{question::tyreknown, texts::tyreknown},
                   {question::notation, texts::notation},
                   {question::gearbox, texts::gearbox},
                   {question::again, texts::again}};
    for (const auto &p : prompts) {
        SCOPED_TRACE(p.prompt);
        std::string bracketed;
        for (auto at = p.prompt.find('['); at != std::string_view::npos;
             at = p.prompt.find('[', at + 1)) {
            bracketed += p.prompt.substr(at + 1, p.prompt.find(']', at) - at - 1);
        }
        std::string named;
        for (const auto &offer : choices(p.asked)) {
            if (!offer.standsfortherest) {
                named += offer.answer;
            }
        }
        EXPECT_EQ(bracketed, named);
    }
}

} // namespace
} // namespace zefro
