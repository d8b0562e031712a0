// The pause on Windows: the command interpreter's own.
#include "console/pause.h"

#include <cstdlib>

namespace zefro {

// The console's one keyboard serves the pause as every answer: no one to tell.
void pause(consoleinput &input, textout &out, const answerwatch &) {
    // Reading redirected input, the command would swallow a character of the
    // next answer: it runs only where a key can come from a rider.
    if (!input.isterminal() || input.ended()) {
        return;
    }
    out.flush();
    std::system("pause");
}

} // namespace zefro
