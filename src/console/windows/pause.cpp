// The pause on Windows: the command interpreter's own.
#include "console/pause.h"

#include <cstdlib>

namespace zefro {

void pause(consoleinput &input, std::ostream &out) {
    // Reading redirected input, the command would swallow a character of the
    // next answer: it runs only where a key can come from a rider.
    if (!input.isterminal() || input.ended()) {
        return;
    }
    out.flush();
    std::system("pause");
}

} // namespace zefro
