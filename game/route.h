// The route, the same in every level: four passengers from pads 2, 3, 4, 5 to pads 9, 8, 7, 6, with the lamps they light.
#pragma once

#include "farbwert.h"

#include <array>
#include <cassert>

namespace quorvel {

// A counted landing on pad 6 delivers the last passenger and wins: no lamp, no next pad.
inline constexpr int LetzterHalt = 6;

// A delivery pays this divided by the trip's whole seconds (at least one).
inline constexpr int Fahrpreis = 200;

// A counted landing on a pad other than the last: the pad to fly to next, whether a passenger
// boarded here (else he was delivered), and the status bar lamp it lights with its colour.
struct Halt {
    int pad;
    int naechstes;
    bool einstieg;
    int lampe; // 0 to 7: top row boardings, bottom row deliveries
    Farbwert farbe;
};

inline constexpr std::array<Halt, 7> Route{{
    {2, 9, true, 0, 0x00CE000B},
    {9, 3, false, 1, 0x00FF5B7C},
    {3, 8, true, 2, 0x000000CE},
    {8, 4, false, 3, 0x009595FF},
    {4, 7, true, 4, 0x00408000},
    {7, 5, false, 5, 0x0097FF79},
    {5, 6, true, 6, 0x0000B7D7},
}};

constexpr const Halt& haltAuf(int pad)
{
    assert(pad != LetzterHalt);
    for (const Halt& halt : Route)
        if (halt.pad == pad)
            return halt;
    assert(false && "a pad of the route");
    return Route[0];
}

} // namespace quorvel
