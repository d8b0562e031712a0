// The pause where we wait ourselves: a prompt and one key, read from the
// terminal without taking the rider's typed-ahead answers.
#include "console/pause.h"

#include "console/ansi/keymode.h"
#include "texts.h"

namespace zefro {

void pause(consoleinput &input, textout &out, const answerwatch &watch) {
    // Only a rider at a terminal can press a key.
    if (!input.isterminal() || input.ended()) {
        return;
    }
    out.flush();
    const keymode keys(input.fd());
    // Bytes typed before now, even a line not yet ended, are answers: keep them.
    input.takewaiting();
    if (input.ended()) {
        return;
    }
    out << texts::pauseprompt;
    out.flush();
    if (watch.expect) {
        watch.expect({answerkind::character, std::nullopt, {}});
    }
    if (input.waitkey()) {
        out << linebreak;
    }
}

} // namespace zefro
