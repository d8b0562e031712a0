// The primaries near a report's own: the report's pass read again as the
// dialogue reads it, its pinion and bell moved a tooth at a time as a rider
// would type them, and each primary's figure as its table prints it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefro {

/// Teeth either side of the report's own: the rows are pinions, the columns bells.
struct nearbywindow {
    int pinions;
    int bells;
};

/// The gear and engine speed whose figures the cells hold: a gear column in
/// display order (any other number: the top gear, the longest), and an engine
/// speed of the table (any other: `otherwise`, else the table's first).
struct nearbychoice {
    int gear;
    int rpm;
    int otherwise;
};

/// The grid around a report, as a page shows it and runs a tapped primary.
struct nearbygrid {
    std::vector<std::string> answers; ///< the pass as the dialogue took it, one text an answer
    std::size_t pinionat = 0;         ///< where the pinion's answer is among them
    std::size_t bellat = 0;           ///< and the bell's
    std::string again;                ///< the answer that asks for another pass
    std::vector<std::string> pinions; ///< each row's pinion, as a rider would type it
    std::vector<std::string> bells;   ///< each column's bell
    std::size_t ownrow = 0;           ///< the report's own primary among them
    std::size_t owncolumn = 0;
    std::vector<std::string> gears; ///< the table's gear labels, in display order
    std::size_t top = 0;            ///< the longest gear: the smallest overall ratio
    std::vector<int> rpms;          ///< the table's engine speeds
    std::size_t gear = 0;           ///< the gear chosen, and the engine speed
    int rpm = 0;
    /// Row after row, each primary's figure in that gear at that engine speed,
    /// as its table prints it.
    std::vector<std::string> cells;
};

/// The grid around the report of the pass `answers` (the texts the dialogue
/// took, one a line, up to its report); nothing when they make no report.
std::optional<nearbygrid> nearbyprimaries(std::string_view answers, nearbywindow window,
                                          nearbychoice choice);

/// A tooth count's answer moved by `step` whole teeth, as a rider would type
/// it; nothing when that is not above zero. A decimal answer ("14", "14.5")
/// is stepped in its digits, keeping the fraction exactly as it was typed,
/// where adding in doubles could leave "1.1400000000000001" for "0.14" and
/// one; one in another
/// form (an exponent) as the number it reads, in the fewest digits that read
/// back the same.
std::optional<std::string> stepteeth(std::string_view text, int step);

} // namespace zefro
