// Tyre geometry, written once over the extended real type X that evaluates it.
#pragma once

#include "calc/tyre.h"

namespace zefro::formulas {

// Each figure is evaluated in X and rounded to double once, where it is stored.

template <class X> tyrefigures fromcircumference(double circumference) {
    return {(X(circumference) / X(TYRE_PI)).todouble(), circumference};
}

// The rim in cm from its diameter in inches, and the tyre from sidewalls and rim.
template <class X> tyrefigures fromsidewalls(double sidewalls, double rim) {
    const double rimcm = (X(rim) * X(2.54)).todouble();
    const double diameter = (X(sidewalls) + X(rimcm)).todouble();
    return {diameter, (X(diameter) * X(TYRE_PI)).todouble()};
}

template <class X> tyrefigures frominch(double width, double rim) {
    // The pair of sidewalls is as tall as the section is wide: 0.0508 m is two inches.
    const double sidewalls = ((X(width) * X(0.0508)) * X(100)).todouble();
    return fromsidewalls<X>(sidewalls, rim);
}

template <class X> tyrefigures frommetric(double width, double aspect, double rim) {
    const double widthcm = (X(width) / X(10)).todouble();
    const double sidewalls = (((X(widthcm) / X(100)) * X(aspect)) * X(2)).todouble();
    return fromsidewalls<X>(sidewalls, rim);
}

} // namespace zefro::formulas
