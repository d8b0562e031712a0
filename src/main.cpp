// zefro: road speeds of a motor scooter in every gear.
#include <iostream>
#include <istream>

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
    return zefro::terminal::endrun(zefro::runzefro(in, std::cout, pause));
}
