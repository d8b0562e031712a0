// Whoever watches a run's reports as they are printed (the browser page draws them).
#pragma once

#include "dialogue/report.h"

namespace zefro {

/// Told right before a report's first byte and right after its last, the
/// output stream flushed both times, so that what was written in between is
/// the report's text. A pass rejected before its report tells nothing.
class reportobserver {
  public:
    virtual ~reportobserver() = default;
    virtual void reportstarts() = 0;
    /// The report just printed: the same value the text was printed from.
    virtual void reportprinted(const speedreport &report) = 0;

  protected:
    reportobserver() = default;
    reportobserver(const reportobserver &) = default;
    reportobserver &operator=(const reportobserver &) = default;
};

} // namespace zefro
