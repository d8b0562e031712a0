// A speed report as the JSON text the page parses into the value it keeps.
#pragma once

#include <string>

#include "dialogue/report.h"

namespace zefro {

/// The report as one JSON object, field for field and in the order of
/// `speedreport`: the page's `Report`, whose fields web/program/pagecalls.js
/// describes. Every text is the one the report prints (a column's label is
/// its header label, the only one of its labels that crosses); every `kmh` is
/// the double in the shortest digits that read back as the same double. JSON
/// has no infinities or NaN: those speeds are written as the strings
/// "Infinity", "-Infinity" and "NaN", which the page turns back into numbers
/// as it parses.
std::string reportjson(const speedreport &report);

} // namespace zefro
