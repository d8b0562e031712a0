// The reports of a run handed to the browser page, which draws them beside the terminal.
#pragma once

#include "dialogue/reportobserver.h"

namespace zefro {

/// Tells the page where each report's text begins and ends in the output, and
/// hands it the report as the page's `report` call takes it:
///   pinion, bell, circumference: the setup's texts, at six digits;
///   columns: [{label, shortfourth}], the header's labels, and which column is
///     the short fourth;
///   rows: [{rpm, printed, speeds}], each table row's engine speed, each
///     column's speed as the table prints it, and the doubles it rounds.
class pagereport final : public reportobserver {
  public:
    void reportstarts() override;
    void reportprinted(const gearing &gears, const tyrefigures &tyre,
                       std::span<const gearfigures> figures) override;
};

} // namespace zefro
