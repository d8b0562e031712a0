// The grid's one call into the program, from the page: it answers at once,
// with no dialogue run and nothing waiting. Linked on its own as
// zefro-grid.js, which exports it (src/CMakeLists.txt).
#include <string>

#include "page/gridjson.h"

/// The grid around the report of the pass `answers` (the texts the program
/// took, one a line), `pinions` and `bells` teeth either side of its own,
/// each cell the figure in the gear column `gear` (any other number: the top
/// gear) at `rpm` (not an engine speed of the table: `otherwise`), as
/// gridjson.h writes it. The text stays the program's until the next call.
extern "C" const char *zefrogrid(const char *answers, int pinions, int bells, int gear, int rpm,
                                 int otherwise) {
    static std::string json;
    json = zefro::gridjson(
        zefro::nearbyprimaries(answers, {pinions, bells}, {gear, rpm, otherwise}));
    return json.c_str();
}
