// zefro in a browser page: the console's run, its reports handed to the page as well.
#include <iostream>
#include <istream>

#include "console/browser/pagereport.h"
#include "console/color.h"
#include "console/consoleinput.h"
#include "console/pause.h"
#include "console/splash.h"
#include "console/terminal.h"
#include "dialogue/run.h"

int main() {
    zefro::consoleinput console(0);
    std::istream in(&console);
    const auto pause = [&console] { zefro::pause(console, std::cout); };
    zefro::showsplash(std::cout, pause, zefro::setcolor);
    zefro::pagereport page;
    return zefro::terminal::endrun(zefro::runzefro(in, std::cout, pause, &page));
}
