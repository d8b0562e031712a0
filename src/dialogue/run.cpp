// The run: passes, closing notes, final pause.
#include "dialogue/run.h"

#include "dialogue/pass.h"
#include "texts.h"

namespace zefro {

namespace {

void closingnotes(std::ostream &out) {
    out << std::endl;
    out << texts::unitsnote << std::endl;
    out << texts::roughnote << std::endl;
    out << texts::credits << std::endl << std::endl;
    out << texts::contact << std::endl << std::endl << std::endl;
}

} // namespace

int runzefro(std::istream &in, std::ostream &out, const std::function<void()> &pause,
             reportobserver *observer, const answerwatch &expect) {
    questions ask(in, out, expect);
    runstate state;
    while (runpass(ask, state, observer)) {
    }
    closingnotes(out);
    pause();
    return 0;
}

} // namespace zefro
