// The speed sum: exactly what 64-bit-significand registers give, compared with them where the processor has them.
#include "game/physik.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace quorvel {
namespace {

struct Schritt {
    Erweitert wert;
    long double alsLongDouble; // only meaningful where long double has a 64-bit significand
    const char* name;
};

const std::vector<Schritt> schritte{
    {Reibung, 0.1L, "+0.1"}, {-Reibung, -0.1L, "-0.1"}, {Schwerkraft, 0.2L, "+0.2"},
    {-Schwerkraft, -0.2L, "-0.2"}, {Schub, 0.4L, "+0.4"}, {-Schub, -0.4L, "-0.4"}};

bool gleicheBits(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(Geschwindigkeitssumme, bekannteWerte)
{
    // Held to 64 bits, each step is a little more than its double; stored, it is the double.
    EXPECT_EQ(plus(0.0, Reibung), 0.1);
    EXPECT_EQ(plus(-0.0, -Schub), -0.4);
    EXPECT_EQ(plus(0.1, Schwerkraft), 0.3) << "a double sum gives 0.30000000000000004";
    // The fall from rest: 29 ticks of gravity minus friction end just below 3.
    double geschw = 0;
    for (int takt = 0; takt < 29; ++takt)
        geschw = plus(takt == 0 ? geschw : plus(geschw, -Reibung), Schwerkraft);
    EXPECT_EQ(geschw, 2.9999999999999996);
    // A remainder below a friction step survives, to within the last bit.
    EXPECT_EQ(plus(plus(0.05, -Reibung), Reibung), 0.05);
    EXPECT_TRUE(std::isnan(plus(std::nan(""), Reibung)));
    EXPECT_EQ(plus(-std::numeric_limits<double>::infinity(), Schub), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(plus(std::numeric_limits<double>::max(), Schub), std::numeric_limits<double>::max());
}

// The speeds worth comparing: everyday ones, every bit pattern, and the edges.
std::vector<double> pruefwerte()
{
    std::vector<double> werte;
    std::mt19937_64 zufall(20261216);
    std::uniform_real_distribution<double> alltag(-50.0, 50.0);
    for (int i = 0; i < 200000; ++i)
        werte.push_back(alltag(zufall));
    for (int i = 0; i < 200000; ++i) {
        const double w = std::bit_cast<double>(zufall());
        if (std::isfinite(w))
            werte.push_back(w);
    }
    // Around the steps' own size, where rounding ties are likeliest: every double k * 2^e
    // with the last bits of k chosen so that the exact sum lies halfway between two 64-bit
    // values, or the 64-bit sum halfway between two doubles.
    for (const Schritt& s : schritte) {
        for (int i = 0; i < 20000; ++i) {
            const std::uint64_t k = (std::uint64_t{1} << 52) | (zufall() & ((std::uint64_t{1} << 52) - 1));
            const bool minus = s.wert.negativ;
            werte.push_back(std::ldexp(static_cast<double>(k | 1), s.wert.exponent - 1) * (minus ? -1 : 1));
            const std::uint64_t bisHalb = (0x400u - (s.wert.m & 0x7FFu)) & 0x7FFu;
            const std::uint64_t kHalb = (k & ~std::uint64_t{0x7FF}) | bisHalb;
            werte.push_back(std::ldexp(static_cast<double>(kHalb), s.wert.exponent) * (minus ? -1 : 1));
            werte.push_back(std::ldexp(static_cast<double>(kHalb), s.wert.exponent) * (minus ? 1 : -1));
        }
    }
    const double grenzen[] = {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(), 1e-300, 1e300, 0.1, 0.2, 0.4, 0.05, 3.0, 4.0,
                              0x1p52, 0x1p53, 0x1p60, 0x1p63, 0x1p64, 0x1p70, 0x1p100, 0x1p130, 0x1p-60, 0x1p-70,
                              0x1p-130, 0x1.fffffffffffffp-4, 0x1.fffffffffffffp-3};
    for (const double g : grenzen) {
        werte.push_back(g);
        werte.push_back(-g);
        werte.push_back(std::nextafter(g, 1e308));
        werte.push_back(std::nextafter(-g, -1e308));
    }
    return werte;
}

TEST(Geschwindigkeitssumme, gleichDerSummeIn80BitRegistern)
{
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        GTEST_SKIP() << "long double has no 64-bit significand on this processor";
    } else {
        const std::vector<double> werte = pruefwerte();
        int abweichungen = 0;
        for (const Schritt& s : schritte) {
            for (const double w : werte) {
                const double erwartet = static_cast<double>(static_cast<long double>(w) + s.alsLongDouble);
                const double ist = plus(w, s.wert);
                if (!gleicheBits(ist, erwartet) && ++abweichungen <= 10)
                    ADD_FAILURE() << std::hexfloat << w << " " << s.name << " gives " << ist << ", registers give "
                                  << erwartet;
            }
        }
        EXPECT_EQ(abweichungen, 0) << "of " << werte.size() * schritte.size() << " sums";
    }
}

} // namespace
} // namespace quorvel
