// What a run tells its report observer: where each report's text lies in the
// output, and the figures it was printed from; nothing for a rejected pass.
#include "dialogue/reportobserver.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/run.h"
#include "texts.h"

namespace zefro {
namespace {

struct seenreport {
    std::size_t start;
    std::size_t end;
    gearing gears;
    tyrefigures tyre;
    std::vector<gearfigures> figures;
};

// Records where the output stood at each call, so the text in between can be
// compared with the report alone.
class recorder final : public reportobserver {
  public:
    explicit recorder(const textcapture &out) : out_(out) {}
    void reportstarts() override {
        ASSERT_FALSE(open_);
        open_ = true;
        start_ = out_.text.size();
    }
    void reportprinted(const gearing &gears, const tyrefigures &tyre,
                       std::span<const gearfigures> figures) override {
        ASSERT_TRUE(open_);
        open_ = false;
        seen.push_back({start_, out_.text.size(), gears, tyre, {figures.begin(), figures.end()}});
    }
    std::vector<seenreport> seen;

  private:
    const textcapture &out_;
    bool open_ = false;
    std::size_t start_ = 0;
};

TEST(reportobserver, toldOfEachReportAndNotOfRejectedPasses) {
    // A rejected gearbox answer, then two reports: 14/50 on a 128 cm
    // circumference with four speeds, then 15/50 on 3.00-10 with the comparison.
    stringin in("s 128 14 50 x s s 128 14 50 4 s n 1 3.00 10 15 50 i n");
    textcapture captured;
    textout out(captured);
    recorder observer(captured);
    pauseby nopause([] {});
    runzefro(in, out, nopause, &observer);
    const std::string text = captured.text;
    ASSERT_EQ(observer.seen.size(), 2U);

    const struct {
        double pinion;
        gearboxmode mode;
        std::size_t columns;
        double circumference;
    } expected[] = {{14, gearboxmode::fourspeed, 4, 128},
                    {15, gearboxmode::comparison, 5, tyrefrominch(3, 10).circumference}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto &seen = observer.seen[i];
        EXPECT_EQ(seen.gears.pinion, expected[i].pinion);
        EXPECT_EQ(seen.gears.bell, 50);
        EXPECT_EQ(seen.gears.mode, expected[i].mode);
        EXPECT_EQ(seen.tyre.circumference, expected[i].circumference);
        EXPECT_EQ(seen.figures.size(), expected[i].columns);
        // The text in between is the report: the summary's first line to the
        // last row and its empty line, and nothing of the questions around it.
        const std::string report = text.substr(seen.start, seen.end - seen.start);
        EXPECT_TRUE(report.starts_with(texts::primary)) << report;
        const auto lastrow = report.rfind("\n 12000: ");
        ASSERT_NE(lastrow, std::string::npos);
        EXPECT_EQ(report.find('\n', lastrow + 1), report.size() - 2);
        EXPECT_TRUE(report.ends_with("\n\n"));
        EXPECT_TRUE(text.substr(seen.end).starts_with(texts::again));
    }
}

TEST(reportobserver, outputIsTheSameWithOrWithoutIt) {
    const std::string input = "s 128 14 50 4 s n 2 90 90 10 14 50 c n";
    pauseby nopause([] {});
    stringin plainin(input);
    textcapture plain;
    textout plainout(plain);
    runzefro(plainin, plainout, nopause);
    stringin watchedin(input);
    textcapture watched;
    textout watchedout(watched);
    recorder observer(watched);
    runzefro(watchedin, watchedout, nopause, &observer);
    EXPECT_EQ(watched.text, plain.text);
    EXPECT_EQ(observer.seen.size(), 2U);
}

} // namespace
} // namespace zefro
