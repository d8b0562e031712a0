// The console's run: standard input's one owner, the pause over it, colour, the dialogue.
#include "console/consolerun.h"

#include <iostream>
#include <istream>

#include "console/color.h"
#include "console/consoleinput.h"
#include "console/pause.h"
#include "console/splash.h"
#include "dialogue/run.h"

namespace zefro {

int runonconsole(reportobserver *reports, const answerwatch &expect) {
    consoleinput console(0);
    std::istream in(&console);
    const auto consolepause = [&console, &expect] { pause(console, std::cout, expect); };
    showsplash(std::cout, consolepause, setcolor);
    return runzefro(in, std::cout, consolepause, reports, expect);
}

} // namespace zefro
