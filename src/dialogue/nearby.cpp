// The grid of nearby primaries: the report's pass through the dialogue's own
// question routines, out of sight, then each primary's figure from the
// report's own arithmetic and formatting.
#include "dialogue/nearby.h"

#include "dialogue/answerinput.h"
#include "dialogue/pass.h"
#include "dialogue/report.h"
#include "io/questionlist.h"
#include "io/shortest.h"
#include "io/textin.h"

namespace zefro {

namespace {

// The pass's prompts and report, unseen.
class nowhere final : public textsink {
  public:
    void write(std::string_view) override {}
    void flush() override {}
};

// Whether the pass made its report.
class reportmade final : public reportobserver {
  public:
    void reportstarts() override {}
    void reportprinted(const speedreport &) override { made = true; }
    bool made = false;
};

// The pass read as the dialogue reads it: what it computed, and the answers
// it took with where the teeth are among them.
struct passread {
    runstate state;
    std::vector<std::string> answers;
    std::size_t pinionat = 0;
    std::size_t bellat = 0;
    bool reported = false;
};

passread readpass(std::string_view answers) {
    passread read;
    const auto taken = [&read](question asked, std::optional<std::string_view> text) {
        if (!text) {
            return;
        }
        if (asked == question::pinion) {
            read.pinionat = read.answers.size();
        } else if (asked == question::bell) {
            read.bellat = read.answers.size();
        }
        read.answers.emplace_back(*text);
    };
    stringin in{std::string(answers)};
    nowhere unseen;
    textout out(unseen);
    questions ask(in, out, {{}, {}, taken});
    reportmade observer;
    runpass(ask, read.state, &observer);
    read.reported = observer.made;
    return read;
}

// A tooth count as the dialogue reads the rider's answer.
double readteeth(const std::string &text) {
    stringin in(text);
    answerinput input(in);
    return readnumberanswer(input).value;
}

bool alldigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A whole number's digits plus `step`, without leading zeros; nothing below zero.
std::optional<std::string> addwhole(std::string_view digits, int step) {
    std::string sum(digits);
    int carry = step;
    for (std::size_t i = sum.size(); i-- > 0 && carry != 0;) {
        int digit = (sum[i] - '0') + carry;
        carry = digit >= 0 ? digit / 10 : -((9 - digit) / 10);
        digit -= carry * 10;
        sum[i] = static_cast<char>('0' + digit);
    }
    if (carry < 0) {
        return std::nullopt;
    }
    if (carry > 0) {
        sum.insert(0, std::to_string(carry));
    }
    const auto first = sum.find_first_not_of('0');
    return first == std::string::npos ? "0" : sum.substr(first);
}

// `2 * side + 1` tooth counts in steps of one around `text`, none at zero or
// below: near zero the window moves up. `own` is where `text` lies among them.
struct teethrow {
    std::vector<std::string> texts;
    std::size_t own;
};

teethrow teethsteps(std::string_view text, int side) {
    int first = -side;
    while (first < 0 && !stepteeth(text, first)) {
        ++first;
    }
    teethrow row{{}, static_cast<std::size_t>(-first)};
    for (int step = first; step <= first + 2 * side; ++step) {
        row.texts.push_back(stepteeth(text, step).value_or(std::string(text)));
    }
    return row;
}

std::string againanswer() {
    for (const auto &offered : choices(question::again)) {
        if (offered.selects == selection::again) {
            return std::string(offered.answer);
        }
    }
    return {};
}

std::string trimmed(std::string_view label) {
    const auto first = label.find_first_not_of(' ');
    const auto last = label.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(label.substr(first, last - first + 1));
}

// The table's row of `rpm`, else of `otherwise`, else the first.
int tablerow(int rpm, int otherwise) {
    for (const int wanted : {rpm, otherwise}) {
        for (int row = 0; row < tablerows; ++row) {
            if (tablerpm(row) == wanted) {
                return row;
            }
        }
    }
    return 0;
}

} // namespace

std::optional<std::string> stepteeth(std::string_view text, int step) {
    const auto point = text.find('.');
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (!alldigits(whole) || (point != std::string_view::npos && !alldigits(fraction))) {
        const double moved = readteeth(std::string(text)) + step;
        return moved > 0 ? std::optional(shortesttext(moved)) : std::nullopt;
    }
    auto moved = addwhole(whole, step);
    const bool nofraction = fraction.find_first_not_of('0') == std::string_view::npos;
    if (!moved || (*moved == "0" && nofraction)) {
        return std::nullopt;
    }
    if (point != std::string_view::npos) {
        *moved += '.';
        *moved += fraction;
    }
    return moved;
}

std::optional<nearbygrid> nearbyprimaries(std::string_view answers, nearbywindow window,
                                          nearbychoice choice) {
    const auto read = readpass(answers);
    if (!read.reported) {
        return std::nullopt;
    }
    nearbygrid grid;
    grid.answers = read.answers;
    grid.pinionat = read.pinionat;
    grid.bellat = read.bellat;
    grid.again = againanswer();
    const auto pinions = teethsteps(read.answers[read.pinionat], window.pinions);
    const auto bells = teethsteps(read.answers[read.bellat], window.bells);
    grid.pinions = pinions.texts;
    grid.bells = bells.texts;
    grid.ownrow = pinions.own;
    grid.owncolumn = bells.own;

    const auto own = layoutfigures(read.state.gears, read.state.tyre);
    for (std::size_t gear = 0; gear < own.size(); ++gear) {
        grid.gears.push_back(trimmed(own[gear].column.headerlabel));
        if (own[gear].ratio < own[grid.top].ratio) {
            grid.top = gear;
        }
    }
    for (int row = 0; row < tablerows; ++row) {
        grid.rpms.push_back(tablerpm(row));
    }
    const bool column = choice.gear >= 0 && static_cast<std::size_t>(choice.gear) < own.size();
    grid.gear = column ? static_cast<std::size_t>(choice.gear) : grid.top;
    const int row = tablerow(choice.rpm, choice.otherwise);
    grid.rpm = tablerpm(row);

    gearing gears = read.state.gears;
    for (const auto &pinion : grid.pinions) {
        gears.pinion = readteeth(pinion);
        for (const auto &bell : grid.bells) {
            gears.bell = readteeth(bell);
            const auto figures = layoutfigures(gears, read.state.tyre);
            grid.cells.push_back(tablespeed(figures[grid.gear], row).printed);
        }
    }
    return grid;
}

} // namespace zefro
