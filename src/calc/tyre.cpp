// Tyre geometry. Each figure is evaluated in the extended format and rounded
// to double once, where it is stored.
#include "calc/tyre.h"

#include "calc/extended.h"

namespace zefro {

namespace {

using x = extended;

// The rim in cm from its diameter in inches, and the tyre from sidewalls and rim.
tyrefigures fromsidewalls(double sidewalls, double rim) {
    const double rimcm = (x(rim) * x(2.54)).todouble();
    const double diameter = (x(sidewalls) + x(rimcm)).todouble();
    return {diameter, (x(diameter) * x(TYRE_PI)).todouble()};
}

} // namespace

tyrefigures tyrefromcircumference(double circumference) {
    return {(x(circumference) / x(TYRE_PI)).todouble(), circumference};
}

tyrefigures tyrefrominch(double width, double rim) {
    // The pair of sidewalls is as tall as the section is wide: 0.0508 m is two inches.
    const double sidewalls = ((x(width) * x(0.0508)) * x(100)).todouble();
    return fromsidewalls(sidewalls, rim);
}

tyrefigures tyrefrommetric(double width, double aspect, double rim) {
    const double widthcm = (x(width) / x(10)).todouble();
    const double sidewalls = (((x(widthcm) / x(100)) * x(aspect)) * x(2)).todouble();
    return fromsidewalls(sidewalls, rim);
}

} // namespace zefro
