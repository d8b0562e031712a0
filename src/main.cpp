// zefro: road speeds of a motor scooter in every gear.
#include <iostream>

#include "console/color.h"
#include "console/pause.h"
#include "console/splash.h"
#include "dialogue/run.h"

int main() {
    zefro::showsplash(std::cout, zefro::pause, zefro::setcolor);
    return zefro::runzefro(std::cin, std::cout, zefro::pause);
}
