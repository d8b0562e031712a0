// The software extended real against the x87 long double: every formula, bit for bit.
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "calc/extended.h"
#include "calc/gearbox.h"
#include "calc/gearformulas.h"
#include "calc/portablereal.h"
#include "calc/tyreformulas.h"
#include "operanddraws.h"

namespace zefro {
namespace {

using native = basic_extended<long double>;
using portable = basic_extended<portablereal>;
using draws::source;

// Cases per formula, a third from each family; the soak target asks for more.
std::uint64_t casesperformula() {
    const char *text = std::getenv("ZEFRO_DIFFERENTIAL_CASES");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 1'000'000;
}

bool samebits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (a != a && b != b);
}

// Runs one formula over all three families of operands in both forms.
// F names its operands and gives, for a form X, the stored doubles the formula
// yields; it draws round figures and built ties. Random doubles are common.
template <class F> void differ() {
    const std::uint64_t third = (casesperformula() + 2) / 3;
    source s(20240611);
    std::uint64_t cases = 0;
    std::uint64_t failures = 0;
    auto check = [&](const char *family, const typename F::operands &in) {
        ++cases;
        const auto expected = F::template eval<native>(in);
        const auto actual = F::template eval<portable>(in);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (samebits(expected[i], actual[i])) {
                continue;
            }
            if (++failures <= 10) {
                std::string text;
                char item[96];
                for (std::size_t k = 0; k < in.size(); ++k) {
                    std::snprintf(item, sizeof item, " %s=%a", F::names[k], in[k]);
                    text += item;
                }
                std::snprintf(item, sizeof item, "; result %zu: long double %a, software %a", i,
                              expected[i], actual[i]);
                ADD_FAILURE() << family << ":" << text << item;
            }
            return;
        }
    };
    for (std::uint64_t i = 0; i < third; ++i) {
        check("round figures", F::round(s));
    }
    for (std::uint64_t i = 0; i < third; ++i) {
        check("built ties", F::tie(s));
    }
    for (std::uint64_t i = 0; i < third; ++i) {
        typename F::operands in;
        for (auto &operand : in) {
            operand = draws::anydouble(s);
        }
        F::fitrandom(in, s);
        check("random doubles", in);
    }
    std::printf("%s: %llu cases, %llu differ\n", F::title, static_cast<unsigned long long>(cases),
                static_cast<unsigned long long>(failures));
    EXPECT_EQ(failures, 0U) << "of " << cases << " cases";
}

// Nothing to adjust: every operand may be any double.
struct anyoperands {
    template <class Operands> static void fitrandom(Operands &, source &) {}
};

// Odd parts of the constants the formulas multiply by.
const std::uint64_t twoinches = draws::oddpart(0.0508);
const std::uint64_t inchcm = draws::oddpart(2.54);

struct circumference : anyoperands {
    static constexpr const char *title = "tyre from circumference";
    using operands = std::array<double, 1>;
    static constexpr const char *names[] = {"circumference"};
    template <class X> static std::array<double, 1> eval(const operands &in) {
        return {formulas::fromcircumference<X>(in[0]).diameter};
    }
    static operands round(source &s) { return {draws::typed(s, 0, 300)}; }
    // A quotient of two doubles never lies on a 64-bit tie, nor is it exact
    // beyond a few bits: the nearest built cases are circumferences whose
    // quotient falls next to a tie between two doubles.
    static operands tie(source &s) {
        const double between = draws::sized(draws::tiepartner(s, 3, 54), 100);
        return {between * TYRE_PI};
    }
};

struct inch : anyoperands {
    static constexpr const char *title = "tyre from inch marking";
    using operands = std::array<double, 2>;
    static constexpr const char *names[] = {"width", "rim"};
    template <class X> static std::array<double, 2> eval(const operands &in) {
        const auto t = formulas::frominch<X>(in[0], in[1]);
        return {t.diameter, t.circumference};
    }
    static operands round(source &s) { return {draws::typed(s, 2, 5), draws::typed(s, 8, 17, 1)}; }
    // Width times 0.0508 on a tie, or exact and then on a tie once times 100;
    // rim times 2.54 on a tie.
    static operands tie(source &s) {
        const std::uint64_t factor = (s() & 1) != 0 ? twoinches : twoinches * 25;
        return {draws::sized(draws::tiepartner(s, factor, 65), 3),
                draws::sized(draws::tiepartner(s, inchcm, 65), 10)};
    }
};

struct metric : anyoperands {
    static constexpr const char *title = "tyre from metric marking";
    using operands = std::array<double, 3>;
    static constexpr const char *names[] = {"width", "aspect", "rim"};
    template <class X> static std::array<double, 2> eval(const operands &in) {
        const auto t = formulas::frommetric<X>(in[0], in[1], in[2]);
        return {t.diameter, t.circumference};
    }
    static operands round(source &s) {
        return {draws::typed(s, 70, 160, 1), draws::typed(s, 40, 110, 1),
                draws::typed(s, 8, 17, 1)};
    }
    // A width of 1000 d mm gives exactly d after /10 and /100 when d has at
    // most 46 bits; the aspect then puts d times aspect on a tie.
    static operands tie(source &s) {
        const std::uint64_t d = (s() >> 18) | (std::uint64_t{1} << 45) | 1;
        const double width = 1000 * draws::sized(d, 0.1);
        return {width, draws::sized(draws::tiepartner(s, d, 65), 80),
                draws::sized(draws::tiepartner(s, inchcm, 65), 10)};
    }
};

// The gear constants of every layout.
double anyconstant(source &s) {
    const auto three = gearcolumns(gearboxmode::threespeed);
    const auto all = gearcolumns(gearboxmode::comparison);
    const std::size_t pick = s() % (all.size() + 1);
    return pick < all.size() ? all[pick].constant : three[1].constant;
}

double roundratio(source &s) {
    return formulas::overallratio<native>(draws::typed(s, 8, 30, 0), draws::typed(s, 30, 80, 0),
                                          anyconstant(s));
}

struct ratio : anyoperands {
    static constexpr const char *title = "overall ratio";
    using operands = std::array<double, 3>;
    static constexpr const char *names[] = {"pinion", "bell", "constant"};
    template <class X> static std::array<double, 1> eval(const operands &in) {
        return {formulas::overallratio<X>(in[0], in[1], in[2])};
    }
    static operands round(source &s) {
        return {draws::typed(s, 8, 30, 1), draws::typed(s, 30, 80, 1), anyconstant(s)};
    }
    // A pinion that is a power of two keeps bell / pinion exact; the constant
    // then puts the product on a 64-bit tie, or exactly on a tie between doubles.
    static operands tie(source &s) {
        const std::uint64_t bell = (s() >> 11) | (std::uint64_t{1} << 52) | 1;
        const double pinion = std::ldexp(1.0, 3 + static_cast<int>(s() % 3));
        const int bits = (s() & 1) != 0 ? 65 : 54;
        return {pinion, draws::sized(bell, 50), draws::sized(draws::tiepartner(s, bell, bits), 3)};
    }
};

struct factor : anyoperands {
    static constexpr const char *title = "speed factor";
    using operands = std::array<double, 2>;
    static constexpr const char *names[] = {"circumference", "ratio"};
    template <class X> static std::array<double, 1> eval(const operands &in) {
        return {formulas::speedfactor<X>(in[0], in[1])};
    }
    static operands round(source &s) { return {draws::typed(s, 80, 200), roundratio(s)}; }
    // 100000 is 3125 times a power of two: the ratio puts ratio x 100000 on a tie.
    static operands tie(source &s) {
        return {draws::typed(s, 80, 200), draws::sized(draws::tiepartner(s, 3125, 65), 10)};
    }
};

struct speed {
    static constexpr const char *title = "road speed";
    using operands = std::array<double, 2>;
    static constexpr const char *names[] = {"rpm", "factor"};
    template <class X> static std::array<double, 1> eval(const operands &in) {
        return {formulas::roadspeed<X>(static_cast<int>(in[0]), in[1])};
    }
    static operands round(source &s) {
        const double rpm = (s() & 1) != 0 ? 1000 + 500 * static_cast<double>(s() % 23)
                                          : static_cast<double>(s() % 15001);
        const double circ = draws::typed(s, 80, 200);
        return {rpm, formulas::speedfactor<native>(circ, roundratio(s))};
    }
    // An odd rpm of 12 or 13 bits puts rpm x factor on a 64-bit tie; three
    // times a power of two puts it exactly on a tie between doubles.
    static operands tie(source &s) {
        if ((s() & 1) != 0) {
            const std::uint64_t rpm = 2049 + 2 * (s() % 4975);
            return {static_cast<double>(rpm), draws::sized(draws::tiepartner(s, rpm, 65), 0.005)};
        }
        const double rpm = 3 * std::ldexp(1.0, 8 + static_cast<int>(s() % 5));
        return {rpm, draws::sized(draws::tiepartner(s, 3, 54), 0.005)};
    }
    // The engine speed is an integer: any int.
    static void fitrandom(operands &in, source &s) {
        in[0] = static_cast<double>(static_cast<std::int32_t>(s()));
    }
};

TEST(differential, tyreFromCircumference) {
    differ<circumference>();
}
TEST(differential, tyreFromInchMarking) {
    differ<inch>();
}
TEST(differential, tyreFromMetricMarking) {
    differ<metric>();
}
TEST(differential, overallRatio) {
    differ<ratio>();
}
TEST(differential, speedFactor) {
    differ<factor>();
}
TEST(differential, roadSpeed) {
    differ<speed>();
}

} // namespace
} // namespace zefro
