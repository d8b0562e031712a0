// The grid's JSON text: its texts escaped, its cells a row of bells per pinion.
#include "page/gridjson.h"

#include <span>

#include "page/jsontext.h"

namespace zefro {

namespace {

using namespace jsontext;

// The bracket goes in before the loop because next looks only at the last character: after '[' it
// adds nothing, after a text's closing quote a comma. Two texts 12 and 13 give ["12","13"], an
// empty list gives [].
void textarray(std::string &json, std::span<const std::string> list) {
    json += '[';
    for (const auto &text : list) {
        next(json);
        quoted(json, text);
    }
    json += ']';
}

void texts(std::string &json, std::string_view name, std::span<const std::string> list) {
    field(json, name);
    textarray(json, list);
}

// Positions arrive as std::size_t but integer takes an int, so n must fit in one.
void whole(std::string &json, std::string_view name, std::size_t n) {
    field(json, name);
    integer(json, static_cast<int>(n));
}

} // namespace

std::string gridjson(const std::optional<nearbygrid> &grid) {
    if (!grid) {
        return "null";
    }
    std::string json = "{";
    texts(json, "answers", grid->answers);
    whole(json, "pinionat", grid->pinionat);
    whole(json, "bellat", grid->bellat);
    textfield(json, "again", grid->again);
    texts(json, "pinions", grid->pinions);
    texts(json, "bells", grid->bells);
    field(json, "own");
    // Opening the inner object by hand lets next see '{', so "row" gets no leading comma.
    json += '{';
    whole(json, "row", grid->ownrow);
    whole(json, "column", grid->owncolumn);
    json += '}';
    texts(json, "gears", grid->gears);
    whole(json, "top", grid->top);
    field(json, "rpms");
    json += '[';
    for (const int rpm : grid->rpms) {
        next(json);
        integer(json, rpm);
    }
    json += ']';
    whole(json, "gear", grid->gear);
    field(json, "rpm");
    integer(json, grid->rpm);
    field(json, "cells");
    json += '[';
    const std::span<const std::string> cells = grid->cells;
    for (std::size_t row = 0; row < grid->pinions.size(); ++row) {
        next(json);
        const auto width = grid->bells.size();
        // The cells lie flat, row after row: with 3 bells, row 2 takes cells 6 to 8. There must be
        // at least pinions times bells of them, since subspan past the end is undefined.
        textarray(json, cells.subspan(row * width, width));
    }
    json += "]}";
    return json;
}

} // namespace zefro
