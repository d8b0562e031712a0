// A whole run of the calculator over the streams it is given.
#pragma once

#include "io/answerwatch.h"
#include "io/pauser.h"
#include "io/textin.h"
#include "io/textout.h"
#include "dialogue/reportobserver.h"

namespace zefro {

/// Runs passes while the rider asks for them, then the closing notes and the
/// final pause; `observer`, if any, is told of every report, and `watch` of
/// each answer, what it is for and what was taken. Returns the exit status,
/// always 0.
int runzefro(textin &in, textout &out, pauser &pause, reportobserver *observer = nullptr,
             const answerwatch &watch = {});

} // namespace zefro
