// What a run tells its report observer: where each report's text lies in the
// output, and the value it was printed from; nothing for a rejected pass.
#include "dialogue/reportobserver.h"

#include <fstream>
#include <sstream>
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

// The transcript's file `name` of the end-to-end case `casename`, whole.
std::string casefile(const std::string &casename, const char *name) {
    std::ifstream file(std::string(ZEFRO_E2E_CASES) + "/" + casename + "/" + name,
                       std::ios::binary);
    EXPECT_TRUE(file) << casename << "/" << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The reports of a transcript: each from its summary's first line to the
// again question that follows it.
std::vector<std::string> reportsin(const std::string &transcript) {
    std::vector<std::string> reports;
    for (auto start = transcript.find(texts::primary); start != std::string::npos;
         start = transcript.find(texts::primary, start + 1)) {
        reports.push_back(transcript.substr(start, transcript.find(texts::again, start) - start));
    }
    return reports;
}

TEST(reportobserver, toldOfEachReportAndNotOfRejectedPasses) {
    // A pass rejected at its gearbox, then the transcript second-pass-keeps-
    // three-digits: 14/50 on a 128 cm circumference, then on a 3.00-10 tyre,
    // both with four speeds.
    const std::string casename = "second-pass-keeps-three-digits";
    stringin in("s 128 14 50 x s " + casefile(casename, "input"));
    textcapture captured;
    textout out(captured);
    recorder observer(captured);
    pauseby nopause([] {});
    runzefro(in, out, nopause, &observer);
    const std::string text = captured.text;
    const auto transcribed = reportsin(casefile(casename, "expected"));
    ASSERT_EQ(transcribed.size(), 2U);
    ASSERT_EQ(observer.seen.size(), 2U);

    // The setup as each summary prints it: the first report at six digits,
    // the second at the table's three, so the 3.00-10 tyre's 127.674 cm
    // circumference (worked: (3 * 5.08 + 10 * 2.54) * 3.1415926535) shows as
    // 128. The first row and the last, worked: the 128 cm tyre's gears at
    // 1000 rpm 128 * 60 / (G * 100000) * 1000 with G = 50/14 * 29/5 = 20.714,
    // * 27/7 = 13.776, * 25/9 = 9.9206, * 23/11 = 7.4675: 3.708, 5.575, 7.741,
    // 10.28, each times 12 at 12000 rpm; the 3.00-10 tyre's the worked table's.
    const struct {
        const char *diameter;
        const char *circumference;
        const char *firstrow[4];
        const char *lastrow[4];
    } expected[] = {
        {"40.7437", "128", {"3.71", "5.58", "7.74", "10.3"}, {"44.5", "66.9", "92.9", "123"}},
        {"40.6", "128", {"3.7", "5.56", "7.72", "10.3"}, {"44.4", "66.7", "92.7", "123"}},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto &seen = observer.seen[i];
        EXPECT_EQ(seen.report.pinion, "14");
        EXPECT_EQ(seen.report.bell, "50");
        EXPECT_EQ(seen.report.diameter, expected[i].diameter);
        EXPECT_EQ(seen.report.circumference, expected[i].circumference);
        ASSERT_EQ(seen.report.columns.size(), 4U);
        ASSERT_EQ(seen.report.rows.size(), static_cast<std::size_t>(tablerows));
        const auto &first = seen.report.rows.front();
        const auto &last = seen.report.rows.back();
        EXPECT_EQ(first.rpm, 1000);
        EXPECT_EQ(last.rpm, 12000);
        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(first.speeds[c].printed, expected[i].firstrow[c]) << c;
            EXPECT_EQ(last.speeds[c].printed, expected[i].lastrow[c]) << c;
        }
        // The text between the two calls is the report as the transcript has it.
        EXPECT_EQ(text.substr(seen.start, seen.end - seen.start), transcribed[i]);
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
