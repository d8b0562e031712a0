// One question pass: tyre, teeth and gearbox questions, the report, the again question.
#pragma once

#include "calc/gearbox.h"
#include "calc/tyre.h"
#include "dialogue/questions.h"
#include "dialogue/reportobserver.h"
#include "io/textout.h"

namespace zefro {

/// What the rider typed and what was computed from it, kept for the whole run.
/// Each pass overwrites what it asks and computes.
struct runstate {
    char tyreknown = 0;
    char notation = 0;
    char gearbox = 0;
    char again = 0;
    double circumference = 0; ///< cm
    double width = 0;         ///< inches or mm, by notation
    double aspect = 0;        ///< percent
    double rim = 0;           ///< inches
    tyrefigures tyre;
    gearing gears;
    /// The significant digits of the next report's summary: the output's
    /// first precision until a report has printed, the table's from then on,
    /// as the table leaves the output.
    int summarydigits = startdigits;
};

/// Runs one pass, telling `observer` (if any) of its report. True when the
/// rider asks for another one; false when the answer is anything else or the
/// input has ended.
bool runpass(questions &ask, runstate &state, reportobserver *observer = nullptr);

} // namespace zefro
