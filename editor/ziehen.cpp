// Moving and resizing with the mouse: where a dragged pad or obstacle ends up, snapped to the grid.
#include "ziehen.h"

#include <algorithm>
#include <limits>

namespace quorvel::editor {
namespace {

// Turns a mouse drag into new edges for a pad or an obstacle. Edges are summed in 64 bits, snapped
// by rasterWert and clamped to 32 bits, so a far drag stops at the limit instead of wrapping.
// Nothing is kept between calls.
constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();

std::int32_t begrenzt(std::int64_t v) { return static_cast<std::int32_t>(std::clamp(v, Min, Max)); }

// Rounds down to a multiple of g, which must be above 0. % keeps the sign of v, so -3 with g = 10
// needs the second step to get rest 7 and so -10.
std::int64_t abgerundet(std::int64_t v, std::int64_t g)
{
    const std::int64_t rest = ((v % g) + g) % g;
    return v - rest;
}

bool haeltLinks(Griff g) { return g == Griff::Links || g == Griff::LinksOben || g == Griff::LinksUnten; }
bool haeltRechts(Griff g) { return g == Griff::Rechts || g == Griff::RechtsOben || g == Griff::RechtsUnten; }
bool haeltOben(Griff g) { return g == Griff::Oben || g == Griff::LinksOben || g == Griff::RechtsOben; }
bool haeltUnten(Griff g) { return g == Griff::Unten || g == Griff::LinksUnten || g == Griff::RechtsUnten; }

// Two edges in order, at least one pixel apart.
std::pair<std::int32_t, std::int32_t> geordnet(std::int64_t a, std::int64_t b)
{
    if (a > b)
        std::swap(a, b);
    // At Max, begrenzt would pull a larger b back onto a, so a steps down instead.
    if (a == b)
        a == Max ? --a : ++b;
    return {begrenzt(a), begrenzt(b)};
}

} // namespace

std::int32_t rasterWert(std::int64_t v, Raster raster)
{
    if (!raster.an())
        return begrenzt(v);
    const std::int64_t g = raster.groesse;
    // Ties go up: on a grid of 10, 14 becomes 10, 15 becomes 20 and -5 becomes 0.
    return begrenzt(abgerundet(v + g / 2, g));
}

Punkt ziehePad(Punkt start, std::int64_t dx, std::int64_t dy, Raster raster)
{
    const std::int64_t left = std::int64_t{start.left} + dx;
    const std::int64_t boden = std::int64_t{start.top} + dy + PadHoehe;
    return {rasterWert(left, raster), begrenzt(std::int64_t{rasterWert(boden, raster)} - PadHoehe)};
}

Rechteck zieheHindernis(const Rechteck& start, Griff griff, std::int64_t dx, std::int64_t dy, Raster raster)
{
    std::int64_t left = start.left, top = start.top, right = start.right, bottom = start.bottom;
    if (griff == Griff::Innen) {
        const std::int64_t neuLeft = rasterWert(left + dx, raster);
        const std::int64_t neuTop = rasterWert(top + dy, raster);
        // The far edges follow by the snapped shift, not by dx and dy: 13 and 47 dragged by 4 on a
        // grid of 10 become 20 and 54.
        return {begrenzt(neuLeft), begrenzt(neuTop), begrenzt(right + (neuLeft - left)), begrenzt(bottom + (neuTop - top))};
    }
    if (haeltLinks(griff))
        left = rasterWert(left + dx, raster);
    if (haeltRechts(griff))
        right = rasterWert(right + dx, raster);
    if (haeltOben(griff))
        top = rasterWert(top + dy, raster);
    if (haeltUnten(griff))
        bottom = rasterWert(bottom + dy, raster);
    const auto [l, r] = geordnet(left, right);
    const auto [t, b] = geordnet(top, bottom);
    return {l, t, r, b};
}

std::optional<Rechteck> gezeichnetesHindernis(Punkt a, Punkt b, Raster raster)
{
    const std::int32_t x1 = rasterWert(a.left, raster), x2 = rasterWert(b.left, raster);
    const std::int32_t y1 = rasterWert(a.top, raster), y2 = rasterWert(b.top, raster);
    // Compared after snapping: 12 and 14 on a grid of 10 both become 10, so there is no obstacle.
    if (x1 == x2 || y1 == y2)
        return std::nullopt;
    return Rechteck{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace quorvel::editor
