// The reports of a run handed to the browser page, which draws them beside the log.
#pragma once

#include "dialogue/reportobserver.h"

namespace zefro {

/// Tells the page where each report's text begins and ends in the output, and
/// hands it the report the text was printed from (the page's `report` call).
class pagereport final : public reportobserver {
  public:
    void reportstarts() override;
    void reportprinted(const speedreport &report) override;
};

} // namespace zefro
