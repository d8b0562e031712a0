// A whole run on the process's own console, as every program's main starts it.
#pragma once

#include "io/answerwatch.h"
#include "dialogue/reportobserver.h"

namespace zefro {

/// The start-up screens, then the run over standard input and output, with
/// the pause that waits for a key at the console. `reports` and `expect`, if
/// given, are told of every report and of what each answer is for. Returns
/// the exit status.
int runonconsole(reportobserver *reports = nullptr, const answerwatch &expect = {});

} // namespace zefro
