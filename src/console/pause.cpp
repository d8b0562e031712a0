// The pause: the command interpreter's own on Windows; elsewhere a prompt and
// one key read from the terminal without taking the rider's typed-ahead answers.
#include "console/pause.h"

#ifdef _WIN32
#include <cstdlib>
#else
#include "console/keymode.h"
#endif

namespace zefro {

void pause(consoleinput &input, std::ostream &out) {
    // Reading redirected input, the Windows command would swallow a character
    // of the next answer: the pause waits only where a key can come from a rider.
    if (!input.isterminal() || input.ended()) {
        return;
    }
    out.flush();
#ifdef _WIN32
    std::system("pause");
#else
    const keymode keys(input.fd());
    // Bytes typed before now, even a line not yet ended, are answers: keep them.
    input.takewaiting();
    if (input.ended()) {
        return;
    }
    out << pauseprompt << std::flush;
    if (input.waitkey()) {
        out << std::endl;
    }
#endif
}

} // namespace zefro
