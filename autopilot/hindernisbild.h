// Where the level's obstacles hit a taxi: every taxi position on the playfield, indexed once per search.
#pragma once

#include "wache.h"

#include "game/levelinhalt.h"

#include <cstdint>
#include <vector>

namespace quorvel::autopilot {

// Every taxi position that still overlaps the playfield: Left -24 .. 749, Top -14 .. 499.
struct Raster {
    static constexpr int MinLeft = 1 - TaxiBreite;
    static constexpr int MaxLeft = 749;
    static constexpr int MinTop = 1 - TaxiHoehe;
    static constexpr int MaxTop = 499;
    static constexpr int Breite = MaxLeft - MinLeft + 1;
    static constexpr int Hoehe = MaxTop - MinTop + 1;
    static constexpr std::size_t Stellen = static_cast<std::size_t>(Breite) * Hoehe;

    static constexpr bool enthaelt(Punkt p)
    {
        return p.left >= MinLeft && p.left <= MaxLeft && p.top >= MinTop && p.top <= MaxTop;
    }
    static constexpr std::size_t index(Punkt p)
    {
        return static_cast<std::size_t>(p.top - MinTop) * Breite + static_cast<std::size_t>(p.left - MinLeft);
    }
};

// For each position of the Raster, whether a taxi there overlaps an obstacle that the game's tick
// checks: those with an index up to the level's count, and the point (0, 0, 0, 0) when an index up
// to the count is named by no key. Built in one pass over the obstacles, however many there are,
// so that a tick of the pilot's game costs the same on a level of a million obstacles.
class Hindernisbild {
public:
    Hindernisbild(const LevelInhalt& level, const Wache& wache);

    // Outside the Raster: false (there the field's edge decides).
    bool beruehrt(Punkt taxi) const { return Raster::enthaelt(taxi) && beruehrt_[Raster::index(taxi)]; }
    std::uint64_t bytes() const { return beruehrt_.capacity() / 8; }

private:
    std::vector<bool> beruehrt_;
};

} // namespace quorvel::autopilot
