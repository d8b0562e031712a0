// zefro: road speeds of a motor scooter in every gear.
#include "console/consolerun.h"

int main() {
    return zefro::runonconsole();
}
