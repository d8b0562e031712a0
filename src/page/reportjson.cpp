// The report's JSON text, field by field in the order of `speedreport`.
#include "page/reportjson.h"

#include "page/jsontext.h"

namespace zefro {

using namespace jsontext;

std::string reportjson(const speedreport &report) {
    std::string json = "{";
    textfield(json, "pinion", report.pinion);
    textfield(json, "bell", report.bell);
    field(json, "columns");
    json += '[';
    for (const auto &gear : report.columns) {
        // Sees '[' before the first column and the previous '}' before later ones, so only the
        // later ones get a comma.
        next(json);
        json += '{';
        textfield(json, "label", gear.column.headerlabel);
        field(json, "shortfourth");
        // Written bare, so that the page parses a boolean; a quoted "false" would count as true in
        // JavaScript.
        json += gear.column.shortfourth ? "true" : "false";
        textfield(json, "ratio", gear.ratio);
        json += '}';
    }
    json += ']';
    textfield(json, "diameter", report.diameter);
    textfield(json, "circumference", report.circumference);
    field(json, "rows");
    json += '[';
    for (const auto &row : report.rows) {
        next(json);
        json += '{';
        field(json, "rpm");
        integer(json, row.rpm);
        field(json, "speeds");
        json += '[';
        for (const auto &speed : row.speeds) {
            next(json);
            json += '{';
            // pagereport finds rows, speeds and kmh by these names to turn "NaN" or "Infinity"
            // back into numbers, so a renaming must be made there too.
            field(json, "kmh");
            number(json, speed.kmh);
            textfield(json, "printed", speed.printed);
            json += '}';
        }
        json += ']';
        json += '}';
    }
    json += "]}";
    return json;
}

} // namespace zefro
