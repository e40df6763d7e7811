// Colour values as the game keeps them: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cassert>
#include <cstdint>

namespace quorvel {

using Farbwert = std::uint32_t;

constexpr int rotAnteil(Farbwert f) { return static_cast<int>(f & 0xFFu); }
constexpr int gruenAnteil(Farbwert f) { return static_cast<int>((f >> 8) & 0xFFu); }
constexpr int blauAnteil(Farbwert f) { return static_cast<int>((f >> 16) & 0xFFu); }

// Each channel 0 to 255.
constexpr Farbwert farbwert(int rot, int gruen, int blau)
{
    assert(rot >= 0 && rot <= 255 && gruen >= 0 && gruen <= 255 && blau >= 0 && blau <= 255);
    return static_cast<Farbwert>(rot) | (static_cast<Farbwert>(gruen) << 8) | (static_cast<Farbwert>(blau) << 16);
}

} // namespace quorvel
