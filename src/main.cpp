// zefro: road speeds of a motor scooter in every gear.
#include <iostream>

#include "console/pause.h"
#include "dialogue/run.h"

int main() {
    return zefro::runzefro(std::cin, std::cout, zefro::pause);
}
