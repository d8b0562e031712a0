// The run: passes, closing notes, final pause.
#include "dialogue/run.h"

#include "dialogue/pass.h"
#include "texts.h"

namespace zefro {

namespace {

// Repeats passes until one returns false, then prints the notes and pauses, whether the rider
// declined or the input ended.
void closingnotes(textout &out) {
    out << linebreak;
    out << texts::unitsnote << linebreak;
    out << texts::roughnote << linebreak;
    out << texts::credits << linebreak << linebreak;
    out << texts::contact << linebreak << linebreak << linebreak;
}

} // namespace

int runzefro(textin &in, textout &out, pauser &pause, reportobserver *observer,
             const answerwatch &watch) {
    // Set before the first question so that the first line read is heard too.
    if (watch.linetaken) {
        in.watchlines(watch.linetaken);
    }
    questions ask(in, out, watch);
    runstate state;
    // One state serves all passes, carrying summarydigits from report to report.
    while (runpass(ask, state, observer)) {
    }
    closingnotes(out);
    pause.pause();
    return 0;
}

} // namespace zefro
