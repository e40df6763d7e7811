// The pilot's look-ahead: the taxi's flight under the game's rules, tick by tick, without touching the game.
#pragma once

#include "game/geometrie.h"
#include "tools/replay/skript.h"

#include <array>
#include <vector>

namespace quorvel::autopilot {

// The keys held in a tick, as a replay script gives them.
using Tasten = replay::Tasten;

struct Flug {
    Punkt taxi;
    double geschwX = 0, geschwY = 0;
    bool gelandet = false;
};

enum class Ausgang { Fliegt, Gelandet, Absturz };

// What the taxi flies among: the level's obstacles and its pads.
struct Gelaende {
    std::vector<Rechteck> hindernisse;
    std::array<Punkt, 8> pads{}; // pads 2..9
    int rand = 1;                // obstacles count this many pixels larger on every side
};

// One tick as the game runs it: field edge, pads, obstacles, flight step, keys.
// A crash or a landing is reported and leaves the state where the contact was.
Ausgang takt(Flug& flug, const Tasten& tasten, const Gelaende& gelaende);

// The keys that bring the taxi to a stop at about its height.
Tasten bremse(const Flug& flug);

// True when the keys for this tick, followed by braking, keep the taxi
// clear of every obstacle and the field's edge for the next ticks.
bool sicher(const Flug& flug, const Tasten& tasten, const Gelaende& gelaende, int takte = 32);

} // namespace quorvel::autopilot
