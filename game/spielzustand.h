// The game's variables: speeds, landing, lives, target pad, obstacles, trip clock, money.
#pragma once

#include <cstdint>

namespace quorvel {

struct Spielzustand {
    double geschwX = 0;    // pixels per tick, positive to the right
    double geschwY = 0;    // pixels per tick, positive downward
    bool gelandet = false; // resting: no gravity, obstacles don't hurt
    std::int32_t leben = 0;
    std::int32_t ziel = 0; // the pad on which the next landing counts
    std::int32_t hoechsterHindernisIndex = 0; // the level's obstacles are 0 to this (none when negative)
    std::int32_t takte = 0; // ticks with a passenger on board
    std::int32_t dauer = 0; // whole seconds of the current trip
    std::int32_t geld = 0;
    bool unterwegs = false; // a passenger is on board and the trip clock runs
};

} // namespace quorvel
