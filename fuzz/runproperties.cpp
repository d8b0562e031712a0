// Checking one whole run of the dialogue against the properties any input must keep.
#include "runproperties.h"

#include <cstddef>
#include <string>

#include "dialogue/run.h"
#include "texts.h"

namespace zefro {

namespace {

const std::string closingnotes =
    "\n" + std::string(texts::unitsnote) + "\n" + std::string(texts::roughnote) + "\n" +
    std::string(texts::credits) + "\n\n" + std::string(texts::contact) + "\n\n\n";

// The output may not grow faster than the input: a pass that leads to another
// one has read at least two bytes that are not white space (its tyre-known
// answer and the "s" of its again answer), so n bytes of input allow at most
// 1 + n / 2 passes.
//
// The longest pass writes at most 2459 bytes: 615 for the ten prompts of the
// metric path with their line breaks, and at most 1844 for a report of layout
// "i" whose every figure prints at its widest, 13 characters at 6 significant
// digits (as -1.23457e+308): 53 for the primary line, 38 for the ratios
// heading, 115 for the five ratio lines, 47 and 53 for diameter and
// circumference, 66 for the header with its empty lines above and below, and
// 23 rows of 64 (6 + 2 for the engine speed, four speeds in 10 and one in 14,
// two newlines; a speed at 3 digits is at most 10 characters, as -1.23e+308).
// A rejected pass writes less than a report would. The closing notes add 284
// bytes. Rounded up: 2500 a pass and 512 for what is written once.
constexpr std::size_t longestpass = 2500;
constexpr std::size_t onceonly = 512;

std::size_t outputbound(std::size_t inputsize) {
    return onceonly + longestpass * (1 + inputsize / 2);
}

constexpr std::string_view reportstart = texts::primary;
constexpr std::string_view againprompt = texts::again;

// A table row starts with its engine speed right-aligned in six columns and ": ".
bool rowrpm(std::string_view line, int &rpm) {
    if (line.size() < 8 || line.substr(6, 2) != ": ") {
        return false;
    }
    std::size_t i = 0;
    while (i < 6 && line[i] == ' ') {
        ++i;
    }
    if (i == 6) {
        return false;
    }
    rpm = 0;
    for (; i < 6; ++i) {
        if (line[i] < '0' || line[i] > '9') {
            return false;
        }
        rpm = rpm * 10 + (line[i] - '0');
    }
    return true;
}

// The rows of one report, from its first line up to the again question that
// every report is followed by: 1000 to 12000 rpm in steps of 500, each row
// followed by an empty line.
std::string tablefaults(std::string_view report) {
    int expected = 1000;
    std::size_t at = 0;
    while (at < report.size()) {
        const std::size_t end = report.find('\n', at);
        const std::string_view line =
            report.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        int rpm = 0;
        if (rowrpm(line, rpm)) {
            if (rpm != expected) {
                return "table row for " + std::to_string(rpm) + " rpm where " +
                       std::to_string(expected) + " rpm was due\n";
            }
            if (end == std::string_view::npos || report.substr(end, 2) != "\n\n") {
                return "table row for " + std::to_string(rpm) + " rpm lacks its empty line\n";
            }
            expected += 500;
        }
        if (end == std::string_view::npos) {
            break;
        }
        at = end + 1;
    }
    if (expected != 12500) {
        return "a table has " + std::to_string((expected - 1000) / 500) + " rows, not 23\n";
    }
    return {};
}

} // namespace

std::string runfaults(std::string_view input) {
    stringin in{std::string(input)};
    textcapture captured;
    textout out(captured);
    int pauses = 0;
    pauseby counted([&pauses] { ++pauses; });
    const int status = runzefro(in, out, counted);
    const std::string &output = captured.text;
    const std::string_view text = output;

    std::string faults;
    if (status != 0) {
        faults += "exit status " + std::to_string(status) + "\n";
    }
    if (pauses != 1) {
        faults += std::to_string(pauses) + " pauses instead of one\n";
    }
    if (!text.ends_with(closingnotes)) {
        faults += "the output does not end with the closing notes\n";
    }
    if (text.size() > outputbound(input.size())) {
        faults += std::to_string(text.size()) + " bytes of output for " +
                  std::to_string(input.size()) + " of input, more than " +
                  std::to_string(outputbound(input.size())) + "\n";
    }
    for (std::size_t at = text.find(reportstart); at != std::string_view::npos;
         at = text.find(reportstart, at + 1)) {
        const std::size_t end = text.find(againprompt, at);
        if (end == std::string_view::npos) {
            faults += "a report is not followed by the again question\n";
            break;
        }
        faults += tablefaults(text.substr(at, end - at));
    }
    return faults;
}

} // namespace zefro
