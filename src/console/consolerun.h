// A whole run on the process's own console, as every program's main starts it.
#pragma once

#include "io/answerwatch.h"
#include "dialogue/reportobserver.h"

namespace zefro {

/// The start-up screens, then the run over standard input and output, with
/// the pause that waits for a key at the console. `reports` and `watch`, if
/// given, are told of every report and of each pass and answer. Returns
/// the exit status.
int runonconsole(reportobserver *reports = nullptr, const answerwatch &watch = {});

} // namespace zefro
