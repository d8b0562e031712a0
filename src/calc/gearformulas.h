// Ratio and speed arithmetic of a gear, written once over the extended real type X.
#pragma once

namespace zefro::formulas {

// Each figure is evaluated in X and rounded to double once, where it is stored.

// The primary ratio bell / pinion is never rounded on its own.
template <class X> double overallratio(double pinion, double bell, double constant) {
    return ((X(bell) / X(pinion)) * X(constant)).todouble();
}

// cm per engine revolution times 60 gives cm per hour per rpm; 100000 cm to the km.
template <class X> double speedfactor(double circumference, double ratio) {
    return ((X(circumference) * X(60)) / (X(ratio) * X(100000))).todouble();
}

template <class X> double roadspeed(int rpm, double factor) {
    return (X(static_cast<double>(rpm)) * X(factor)).todouble();
}

} // namespace zefro::formulas
