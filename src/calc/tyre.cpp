// Tyre geometry in the build's extended format.
#include "calc/tyre.h"

#include "calc/extended.h"
#include "calc/tyreformulas.h"

namespace zefro {

// The given circumference is kept unchanged; only the diameter is computed.
tyrefigures tyrefromcircumference(double circumference) {
    return formulas::fromcircumference<extended>(circumference);
}

// 3.00-10 gives 15.24 + 25.4 = 40.64 cm diameter.
tyrefigures tyrefrominch(double width, double rim) {
    return formulas::frominch<extended>(width, rim);
}

// 90/90-10 gives 16.2 + 25.4 = 41.6 cm diameter.
tyrefigures tyrefrommetric(double width, double aspect, double rim) {
    return formulas::frommetric<extended>(width, aspect, rim);
}

} // namespace zefro
