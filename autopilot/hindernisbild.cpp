// The obstacles' picture: each obstacle marks the block of taxi positions it overlaps in a table of
// differences, one running sum turns the table into the picture.
#include "hindernisbild.h"

#include <algorithm>

namespace quorvel::autopilot {
namespace {

// The taxi at (x, y) overlaps r when x + TaxiBreite > r.left, r.right > x, and so on for y (the
// game's strict overlap): x from r.left - TaxiBreite + 1 to r.right - 1. Added as +1 at the
// block's top left corner, -1 beyond its right and bottom, +1 beyond both.
void markiere(std::vector<std::int32_t>& differenzen, const Rechteck& r)
{
    const std::int64_t vonLeft = std::max<std::int64_t>(Raster::MinLeft, std::int64_t{r.left} - TaxiBreite + 1);
    const std::int64_t bisLeft = std::min<std::int64_t>(Raster::MaxLeft, std::int64_t{r.right} - 1);
    const std::int64_t vonTop = std::max<std::int64_t>(Raster::MinTop, std::int64_t{r.top} - TaxiHoehe + 1);
    const std::int64_t bisTop = std::min<std::int64_t>(Raster::MaxTop, std::int64_t{r.bottom} - 1);
    if (vonLeft > bisLeft || vonTop > bisTop)
        return;
    constexpr std::int64_t Zeile = Raster::Breite + 1;
    const auto stelle = [](std::int64_t left, std::int64_t top) {
        return static_cast<std::size_t>((top - Raster::MinTop) * Zeile + (left - Raster::MinLeft));
    };
    ++differenzen[stelle(vonLeft, vonTop)];
    --differenzen[stelle(bisLeft + 1, vonTop)];
    --differenzen[stelle(vonLeft, bisTop + 1)];
    ++differenzen[stelle(bisLeft + 1, bisTop + 1)];
}

} // namespace

Hindernisbild::Hindernisbild(const LevelInhalt& level, const Wache& wache)
    : beruehrt_(Raster::Stellen)
{
    constexpr std::size_t Zeile = Raster::Breite + 1;
    std::vector<std::int32_t> differenzen(Zeile * (Raster::Hoehe + 1), 0);
    // The same walk as the tick's: obstacles up to the count in order; an index skipped on the way,
    // or left over at the end, is the point.
    const std::int64_t letzter = level.anzahl;
    std::int64_t naechster = 0;
    bool punkt = false;
    std::size_t gezaehlt = 0;
    for (const Hindernis& h : level.hindernisse) {
        if (h.index > letzter)
            break;
        if (++gezaehlt % 65536 == 0)
            wache.pruefe();
        punkt = punkt || h.index > naechster;
        markiere(differenzen, h.rechteck);
        naechster = std::int64_t{h.index} + 1;
    }
    if (punkt || naechster <= letzter)
        markiere(differenzen, Rechteck{});
    wache.pruefe();

    // A running sum along the rows, then down the columns: how many obstacles overlap the taxi
    // there (a level file of at most 128 MB holds a few million at most, far below 2^31).
    for (std::size_t top = 0; top < Raster::Hoehe; ++top) {
        std::int32_t zeile = 0;
        for (std::size_t left = 0; left < Raster::Breite; ++left) {
            zeile += differenzen[top * Zeile + left];
            const std::int32_t oben = top == 0 ? 0 : differenzen[(top - 1) * Zeile + left];
            differenzen[top * Zeile + left] = zeile + oben;
            beruehrt_[top * Raster::Breite + left] = differenzen[top * Zeile + left] != 0;
        }
    }
}

} // namespace quorvel::autopilot
