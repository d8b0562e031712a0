// Gear constants, layouts, overall ratios, speed factors and road speeds.
#include "calc/gearbox.h"

#include <array>

#include "calc/extended.h"
#include "calc/gearformulas.h"

namespace zefro {

namespace {

// Each constant is the double nearest its fraction, as it is stored.
constexpr double first = 29.0 / 5.0;
constexpr double secondofthree = 13.0 / 4.0;
constexpr double secondoffour = 27.0 / 7.0;
constexpr double third = 25.0 / 9.0;
constexpr double top = 23.0 / 11.0;
constexpr double shortfourth = 7.0 / 3.0;

// Each gear once, with the constant it has in the four-speed box.
constexpr gearcolumn prima{"Prima: ", "Prima", first, 18, 10};
constexpr gearcolumn seconda{"Seconda: ", "Seconda", secondoffour, 10, 10};
constexpr gearcolumn terza{"Terza: ", "Terza", third, 10, 10};
constexpr gearcolumn quarta{"Quarta: ", "Quarta", top, 10, 10};
constexpr gearcolumn quartacorta{"Quarta corta: ", "Quarta corta", shortfourth, 16, 14, true};

// The same gear with another constant.
constexpr gearcolumn geared(gearcolumn column, double constant) {
    column.constant = constant;
    return column;
}

// The fourth geared as the short fourth, under its own labels.
constexpr gearcolumn madeshort(gearcolumn column) {
    column.constant = shortfourth;
    column.shortfourth = true;
    return column;
}

constexpr std::array threespeed{prima, geared(seconda, secondofthree), geared(terza, top)};
constexpr std::array fourspeed{prima, seconda, terza, quarta};
constexpr std::array withshortfourth{prima, seconda, terza, madeshort(quarta)};
constexpr std::array comparison{prima, seconda, terza, quarta, quartacorta};

} // namespace

std::span<const gearcolumn> gearcolumns(gearboxmode mode) {
    switch (mode) {
    case gearboxmode::threespeed:
        return threespeed;
    case gearboxmode::shortfourth:
        return withshortfourth;
    case gearboxmode::comparison:
        return comparison;
    case gearboxmode::fourspeed:
        break;
    }
    return fourspeed;
}

double overallratio(double pinion, double bell, double constant) {
    return formulas::overallratio<extended>(pinion, bell, constant);
}

double speedfactor(double circumference, double ratio) {
    return formulas::speedfactor<extended>(circumference, ratio);
}

double roadspeed(int rpm, double factor) {
    return formulas::roadspeed<extended>(rpm, factor);
}

} // namespace zefro
