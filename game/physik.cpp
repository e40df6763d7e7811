// Summing a speed and a step exactly as 64-bit-significand registers do, in integer arithmetic.
#include "physik.h"

#include <bit>
#include <cassert>
#include <cmath>

namespace quorvel {
namespace {

using u128 = unsigned __int128;

// A finite non-zero value as m times 2^exponent with the top bit of m set.
struct Normal {
    std::uint64_t m;
    int exponent;
    bool negativ;
};

Normal normal(std::uint64_t m, int exponent, bool negativ)
{
    assert(m != 0);
    const int schiebe = std::countl_zero(m);
    return {m << schiebe, exponent - schiebe, negativ};
}

Normal normal(double wert)
{
    assert(std::isfinite(wert) && wert != 0);
    int exponent = 0;
    const double bruch = std::frexp(std::fabs(wert), &exponent); // 0.5 <= bruch < 1, exact
    const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 64)); // exact: at most 53 bits
    return normal(m, exponent - 64, std::signbit(wert));
}

// Shifts right by n bits, rounding to nearest with ties to even; bits shifted out are exact.
u128 rundeRechts(u128 wert, int n)
{
    if (n <= 0)
        return wert;
    assert(n < 128);
    const u128 rest = wert & ((u128{1} << n) - 1);
    const u128 haelfte = u128{1} << (n - 1);
    u128 ergebnis = wert >> n;
    if (rest > haelfte || (rest == haelfte && (ergebnis & 1) != 0))
        ++ergebnis;
    return ergebnis;
}

int hoechstesBit(u128 wert)
{
    assert(wert != 0);
    const auto oben = static_cast<std::uint64_t>(wert >> 64);
    return oben != 0 ? 127 - std::countl_zero(oben) : 63 - std::countl_zero(static_cast<std::uint64_t>(wert));
}

} // namespace

double plus(double geschw, Erweitert schritt)
{
    assert(schritt.m != 0);
    if (!std::isfinite(geschw))
        return geschw + (schritt.negativ ? -1.0 : 1.0);

    // Both operands with 64-bit significands and 63 guard bits below them: however far
    // apart their exponents, no bit that could decide the rounding is lost (what is shifted
    // out beyond the guard bits only marks the sum as "a little more": the sticky bit).
    constexpr int Schutz = 63;
    Normal a = normal(schritt.m, schritt.exponent, schritt.negativ);
    u128 summe = u128{a.m} << Schutz;
    if (geschw != 0) {
        Normal b = normal(geschw);
        if (b.exponent > a.exponent || (b.exponent == a.exponent && b.m > a.m)) {
            // a is the larger in magnitude (by hand: emscripten's libc++ can't swap a type of this file)
            const Normal groessere = b;
            b = a;
            a = groessere;
        }
        const int abstand = a.exponent - b.exponent;
        summe = u128{a.m} << Schutz;
        u128 kleine = u128{b.m} << Schutz;
        if (abstand >= 128)
            kleine = 1;
        else if (abstand > 0)
            kleine = (kleine >> abstand) | ((kleine & ((u128{1} << abstand) - 1)) != 0 ? 1 : 0);
        summe = a.negativ == b.negativ ? summe + kleine : summe - kleine;
        if (summe == 0)
            return 0.0;
    }

    // Round to 64 significant bits, then to 53, each with ties to even.
    const int ueber64 = hoechstesBit(summe) - 63;
    u128 m64 = ueber64 > 0 ? rundeRechts(summe, ueber64) : summe << -ueber64;
    int exponent = a.exponent - Schutz + ueber64;
    if (hoechstesBit(m64) > 63) { // the rounding carried into a new bit; the low bits are 0
        m64 >>= 1;
        exponent += 1;
    }
    const auto m53 = static_cast<std::uint64_t>(rundeRechts(m64, 11));
    const double betrag = std::ldexp(static_cast<double>(m53), exponent + 11);
    return a.negativ ? -betrag : betrag;
}

} // namespace quorvel
