// The pilot's map of a level: where a taxi can be, and distances through that free space.
#pragma once

#include "simulator.h"

#include <cstdint>
#include <limits>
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

    static constexpr bool enthaelt(Punkt p)
    {
        return p.left >= MinLeft && p.left <= MaxLeft && p.top >= MinTop && p.top <= MaxTop;
    }
    static constexpr std::size_t index(Punkt p)
    {
        return static_cast<std::size_t>(p.top - MinTop) * Breite + static_cast<std::size_t>(p.left - MinLeft);
    }
};

// Distances in fifths of a pixel (a diagonal step costs 7), Unerreichbar where none leads.
class Entfernungen {
public:
    static constexpr std::uint32_t Unerreichbar = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t ProPixel = 5;

    Entfernungen() = default;
    explicit Entfernungen(std::vector<std::uint32_t> werte) : werte_(std::move(werte)) {}

    std::uint32_t bei(Punkt p) const { return Raster::enthaelt(p) ? werte_[Raster::index(p)] : Unerreichbar; }
    bool leer() const { return werte_.empty(); }

private:
    std::vector<std::uint32_t> werte_;
};

class Karte {
public:
    // Asks the game, for every position, whether a taxi at rest there survives a tick.
    explicit Karte(Simulator& simulator);

    bool frei(Punkt p) const { return Raster::enthaelt(p) && frei_[Raster::index(p)]; }

    // Shortest ways through free positions (eight neighbours) from the nearest of quellen.
    // Sources need not be free themselves: a taxi may land where it could not hover.
    Entfernungen entfernungen(const std::vector<Punkt>& quellen) const;

    // The positions whose foot touches the pad at padLinksOben: where a sinking taxi lands on it.
    static std::vector<Punkt> landestellen(Punkt padLinksOben);

private:
    std::vector<bool> frei_;
};

} // namespace quorvel::autopilot
