// The run: passes, closing notes, final pause.
#include "dialogue/run.h"

#include "dialogue/pass.h"

namespace zefro {

namespace {

void closingnotes(std::ostream &out) {
    out << std::endl;
    out << " Le velocita' sono espresse in km/h. " << std::endl;
    out << " Le velocita' sono indicative, in quanto non si puo' tenere conto di tutti i "
           "fattori (es. usura pneumatici). "
        << std::endl;
    out << " zefro 1.3, calcolatore delle velocita' di uno scooter in ogni marcia, "
           "scritto dal gruppo zefro. "
        << std::endl
        << std::endl;
    out << "  Per contatti: zefro@example.org" << std::endl << std::endl << std::endl;
}

} // namespace

int runzefro(std::istream &in, std::ostream &out, const std::function<void()> &pause,
             reportobserver *observer) {
    questions ask(in, out);
    runstate state;
    while (runpass(ask, state, observer)) {
    }
    closingnotes(out);
    pause();
    return 0;
}

} // namespace zefro
