// What a run tells its report observer: where each report's text lies in the
// output, and the value it was printed from; nothing for a rejected pass.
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
    speedreport report;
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
    void reportprinted(const speedreport &report) override {
        ASSERT_TRUE(open_);
        open_ = false;
        seen.push_back({start_, out_.text.size(), report});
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

    // The setup as each summary prints it: the first report at six digits,
    // the second at the table's three, so the 3.00-10 tyre's 127.674 cm
    // circumference (worked: (3 * 5.08 + 10 * 2.54) * 3.1415926535) shows as 128.
    const struct {
        const char *pinion;
        std::size_t columns;
        const char *diameter;
        const char *circumference;
        const char *lastrow[5];
    } expected[] = {
        // 128 cm, 14/50, four speeds: top gear 128 * 60 / (50/14 * 23/11 * 100000) * 12000 = 123.4.
        {"14", 4, "40.7437", "128", {"44.5", "66.9", "92.9", "123"}},
        // 3.00-10, 15/50, comparison: the short fourth 127.674 * 60 / (50/15 * 7/3 * 100000) * 12000 = 118.2.
        {"15", 5, "40.6", "128", {"47.5", "71.5", "99.3", "132", "118"}},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto &seen = observer.seen[i];
        EXPECT_EQ(seen.report.pinion, expected[i].pinion);
        EXPECT_EQ(seen.report.bell, "50");
        EXPECT_EQ(seen.report.diameter, expected[i].diameter);
        EXPECT_EQ(seen.report.circumference, expected[i].circumference);
        ASSERT_EQ(seen.report.columns.size(), expected[i].columns);
        ASSERT_EQ(seen.report.rows.size(), static_cast<std::size_t>(tablerows));
        const auto &last = seen.report.rows.back();
        EXPECT_EQ(last.rpm, 12000);
        for (std::size_t c = 0; c < expected[i].columns; ++c) {
            EXPECT_EQ(last.speeds[c].printed, expected[i].lastrow[c]) << c;
        }
        // The text in between is the report, and it is the value the observer
        // was given, printed again at the precision the report started with.
        const std::string report = text.substr(seen.start, seen.end - seen.start);
        textcapture again;
        textout againout(again);
        againout << significant{i == 0 ? 6 : tabledigits};
        printreport(againout, seen.report);
        EXPECT_EQ(again.text, report);
        EXPECT_TRUE(report.starts_with(texts::primary)) << report;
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
