// Whoever watches a run's reports as they are printed (the browser page draws them).
#pragma once

#include <span>

#include "calc/gearbox.h"
#include "calc/tyre.h"
#include "dialogue/report.h"

namespace zefro {

/// Told right before a report's first byte and right after its last, the
/// output stream flushed both times, so that what was written in between is
/// the report's text. A pass rejected before its report tells nothing.
class reportobserver {
  public:
    virtual ~reportobserver() = default;
    virtual void reportstarts() = 0;
    /// The figures the report was printed from; the table's speeds are
    /// roadspeed(tablerpm(row), figure.factor).
    virtual void reportprinted(const gearing &gears, const tyrefigures &tyre,
                               std::span<const gearfigures> figures) = 0;

  protected:
    reportobserver() = default;
    reportobserver(const reportobserver &) = default;
    reportobserver &operator=(const reportobserver &) = default;
};

} // namespace zefro
