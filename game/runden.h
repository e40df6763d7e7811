// Conversion of speeds to whole pixels: nearest integer, halves to the even neighbour.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvel {

// Rounds halves to even and saturates at the 64-bit range, so that no speed,
// however large, can make the conversion undefined.
inline std::int64_t rundeGerade(double wert)
{
    if (std::isnan(wert))
        return 0;
    const double gerundet = std::nearbyint(wert); // the default mode rounds ties to even
    constexpr double grenze = 9223372036854775808.0; // 2^63
    if (gerundet >= grenze)
        return std::numeric_limits<std::int64_t>::max();
    if (gerundet < -grenze)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(gerundet);
}

} // namespace quorvel
