// The pilot's map of a level: where a taxi can be, and distances through that free space.
#pragma once

#include "simulator.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace quorvel::autopilot {

// Distances in fifths of a pixel (a diagonal step costs 7), Unerreichbar where none leads.
class Entfernungen {
public:
    static constexpr std::uint32_t Unerreichbar = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t ProPixel = 5;

    Entfernungen() = default;
    explicit Entfernungen(std::vector<std::uint32_t> werte) : werte_(std::move(werte)) {}

    std::uint32_t bei(Punkt p) const { return Raster::enthaelt(p) ? werte_[Raster::index(p)] : Unerreichbar; }
    bool leer() const { return werte_.empty(); }
    std::uint64_t bytes() const { return werte_.capacity() * sizeof(std::uint32_t); }

private:
    std::vector<std::uint32_t> werte_;
};

class Karte {
public:
    // Asks the game, for every position, whether a taxi at rest there survives a tick.
    // Throws Angehalten when the wache stops it.
    Karte(Simulator& simulator, const Wache& wache);

    bool frei(Punkt p) const { return Raster::enthaelt(p) && frei_[Raster::index(p)]; }

    // Shortest ways through free positions (eight neighbours) from the nearest of quellen.
    // Sources need not be free themselves: a taxi may land where it could not hover.
    // Throws Angehalten when the wache stops it.
    Entfernungen entfernungen(const std::vector<Punkt>& quellen, const Wache& wache) const;

    std::uint64_t bytes() const { return frei_.capacity() / 8; }

    // The positions whose foot touches the pad at padLinksOben: where a sinking taxi lands on it.
    static std::vector<Punkt> landestellen(Punkt padLinksOben);

private:
    std::vector<bool> frei_;
};

} // namespace quorvel::autopilot
