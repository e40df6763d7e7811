// The pilot's map: free positions asked of the game, distances by Dijkstra over the taxi positions.
#include "karte.h"

#include <algorithm>
#include <queue>

namespace quorvel::autopilot {

// Flies one simulated tick for each of the 774 x 514 positions and keeps the answers, so frei()
// and entfernungen() only look them up and need no game.
Karte::Karte(Simulator& simulator, const Wache& wache)
    : frei_(Raster::Stellen)
{
    for (int top = Raster::MinTop; top <= Raster::MaxTop; ++top) {
        wache.pruefe();
        for (int left = Raster::MinLeft; left <= Raster::MaxLeft; ++left)
            frei_[Raster::index({left, top})] = simulator.frei({left, top});
    }
}

// Runs outward from all sources at once. A step costs the same both ways, so one run tells every
// position its distance to the nearest source.
Entfernungen Karte::entfernungen(const std::vector<Punkt>& quellen, const Wache& wache) const
{
    std::vector<std::uint32_t> d(frei_.size(), Entfernungen::Unerreichbar);
    using Eintrag = std::pair<std::uint32_t, std::uint32_t>; // distance, index
    std::priority_queue<Eintrag, std::vector<Eintrag>, std::greater<>> offen;
    // Sources outside the Raster and duplicates are skipped; if none remains, every distance stays
    // Unerreichbar.
    for (const Punkt& q : quellen)
        if (Raster::enthaelt(q) && d[Raster::index(q)] != 0) {
            d[Raster::index(q)] = 0;
            offen.push({0, static_cast<std::uint32_t>(Raster::index(q))});
        }
    // dx, dy and cost: 7/5 = 1.4 stands in for the square root of 2, which keeps distances whole
    // numbers.
    static constexpr int Schritte[8][3] = {{1, 0, 5}, {-1, 0, 5}, {0, 1, 5}, {0, -1, 5},
                                           {1, 1, 7}, {1, -1, 7}, {-1, 1, 7}, {-1, -1, 7}};
    for (std::uint32_t schritt = 1; !offen.empty(); ++schritt) {
        if (schritt % 16384 == 0)
            wache.pruefe();
        const auto [entfernung, i] = offen.top();
        offen.pop();
        // The queue can't lower an entry, so a shorter way is pushed beside the old one. Queued at
        // 12 and then at 10, a position is expanded at 10 and its 12 dropped here.
        if (entfernung != d[i])
            continue;
        // Undoes Raster::index: i = 774 gives column 0, row 1, so Left -24, Top -13.
        const Punkt p{static_cast<int>(i % Raster::Breite) + Raster::MinLeft, static_cast<int>(i / Raster::Breite) + Raster::MinTop};
        for (const auto& [dx, dy, kosten] : Schritte) {
            const Punkt n{p.left + dx, p.top + dy};
            // Also turns away positions outside the Raster, which index() below relies on.
            if (!frei(n))
                continue;
            const std::size_t j = Raster::index(n);
            const std::uint32_t neu = entfernung + static_cast<std::uint32_t>(kosten);
            if (neu < d[j]) {
                d[j] = neu;
                offen.push({neu, static_cast<std::uint32_t>(j)});
            }
        }
    }
    return Entfernungen(std::move(d));
}

std::vector<Punkt> Karte::landestellen(Punkt pad)
{
    std::vector<Punkt> stellen;
    const Rechteck padRechteck = rechteckAus(pad, PadBreite, PadHoehe);
    // The foot reaches at most this far beyond the taxi's Left and Top.
    const int vonLeft = std::max<std::int64_t>(Raster::MinLeft, std::int64_t{pad.left} - TaxiBreite);
    // Widened to 64 bits so a pad near the int limits can't overflow; one far off the playfield
    // leaves the range empty.
    const int bisLeft = std::min<std::int64_t>(Raster::MaxLeft, std::int64_t{pad.left} + PadBreite);
    const int vonTop = std::max<std::int64_t>(Raster::MinTop, std::int64_t{pad.top} - TaxiHoehe - 3);
    const int bisTop = std::min<std::int64_t>(Raster::MaxTop, std::int64_t{pad.top} + PadHoehe);
    for (int top = vonTop; top <= bisTop; ++top)
        for (int left = vonLeft; left <= bisLeft; ++left)
            if (Ueberlappen(fussRechteck({left, top}), padRechteck))
                stellen.push_back({left, top});
    return stellen;
}

} // namespace quorvel::autopilot
