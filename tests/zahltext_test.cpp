// The replay's numbers without std::to_chars (the browser's build) against std::to_chars itself.
#include "replay/zahltext.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

std::string mitToChars(double wert)
{
    char text[64];
    const auto ergebnis = std::to_chars(text, text + sizeof text, wert);
    return std::string(text, ergebnis.ptr);
}

TEST(Zahltext, BesondereWerteWieToChars)
{
    const double werte[] = {0.0, -0.0, 0.1, 0.2, 0.30000000000000004, 0.4, -0.4, 1.0, 3.0, 4.0, 100.0, 123.456,
                            1e20, 1e21, 1e-4, 1e-5, 1.5e-7, 12345678901234567.0, 5e-324, -5e-324,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(), 9007199254740993.0, 0.1 + 0.7,
                            std::ldexp(1.0, 60), std::ldexp(1.0, -60), std::ldexp(1.0, 1000), std::ldexp(1.0, -1022),
                            2.2250738585072014e-308, 1.7976931348623157e308, 9.5, 0.000123, 1234567.0};
    for (const double w : werte)
        EXPECT_EQ(quorvel::replay::kuerzesteZahl(w), mitToChars(w)) << "bits " << std::bit_cast<std::uint64_t>(w);
}

// Speeds as the flight model sums them, and doubles of every exponent: bit patterns drawn at random.
TEST(Zahltext, ZufaelligeDoublesWieToChars)
{
    std::mt19937_64 zufall(20261217);
    int verglichen = 0;
    for (int i = 0; i < 300000; ++i) {
        const double w = std::bit_cast<double>(zufall());
        if (!std::isfinite(w))
            continue;
        ASSERT_EQ(quorvel::replay::kuerzesteZahl(w), mitToChars(w)) << "bits " << std::bit_cast<std::uint64_t>(w);
        ++verglichen;
    }
    // Values near the game's speeds: sums of tenths, and the powers of two around them.
    std::uniform_int_distribution<int> zehntel(-400, 400);
    for (int i = 0; i < 100000; ++i) {
        double w = 0;
        for (int k = zehntel(zufall) & 15; k > 0; --k)
            w += zehntel(zufall) / 10.0;
        ASSERT_EQ(quorvel::replay::kuerzesteZahl(w), mitToChars(w)) << "bits " << std::bit_cast<std::uint64_t>(w);
        const double nachbar = std::nextafter(std::ldexp(1.0, zehntel(zufall) % 60), 0.0);
        ASSERT_EQ(quorvel::replay::kuerzesteZahl(nachbar), mitToChars(nachbar));
        ++verglichen;
    }
    EXPECT_GT(verglichen, 300000);
}

} // namespace
