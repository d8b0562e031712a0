// The reports of a run handed to the browser page, which draws them beside the terminal.
#pragma once

#include "dialogue/reportobserver.h"

namespace zefro {

/// Tells the page where each report's text begins and ends in the output, and
/// hands it the report's figures: the columns as the table's header labels
/// them, each column's speeds as the very doubles the table rounds, the
/// teeth and the tyre.
class pagereport final : public reportobserver {
  public:
    void reportstarts() override;
    void reportprinted(const gearing &gears, const tyrefigures &tyre,
                       std::span<const gearfigures> figures) override;
};

} // namespace zefro
