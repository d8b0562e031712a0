// Tyre diameter and rolling circumference from the three ways a rider describes a tyre.
#pragma once

namespace zefro {

/// The program's value of pi: ten decimals, no more. Every tyre figure goes
/// through it, so a full-precision pi would change printed digits.
inline constexpr double TYRE_PI = 3.1415926535;

/// Diameter and rolling circumference of the rear tyre, both in centimetres.
struct tyrefigures {
    double diameter = 0;
    double circumference = 0;
};

/// From a known rolling circumference in cm.
tyrefigures tyrefromcircumference(double circumference);

/// From a size marking such as 3.00-10: section width and rim diameter in inches.
tyrefigures tyrefrominch(double width, double rim);

/// From a size marking such as 90/90-10: section width in mm, aspect ratio in
/// percent, rim diameter in inches.
tyrefigures tyrefrommetric(double width, double aspect, double rim);

} // namespace zefro
