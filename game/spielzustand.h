// The game's variables: speeds, landing, lives, target pad, obstacle count, trip clock, money.
#pragma once

#include <cstdint>

namespace quorvel {

struct Spielzustand {
    double GeschwX = 0;   // pixels per tick, positive to the right
    double GeschwY = 0;   // pixels per tick, positive downward
    bool Gelandet = false; // resting: no gravity, obstacles don't hurt
    std::int32_t Leben = 0;
    std::int32_t Ziel = 0; // the pad on which the next landing counts
    std::int32_t AnzahlKollision = 0; // highest obstacle index of the loaded level
    std::int32_t Takte = 0; // ticks with a passenger on board
    std::int32_t Dauer = 0; // whole seconds of the current trip
    std::int32_t Geld = 0;
    bool Unterwegs = false; // a passenger is on board
};

} // namespace quorvel
