// Moving and resizing with the mouse: where a dragged pad or obstacle ends up, snapped to the grid.
#pragma once

#include "game/geometrie.h"

#include <cstdint>
#include <optional>

namespace quorvel::editor {

// The grid's spacing in playfield pixels; 0 or less: no grid.
struct Raster {
    int groesse = 0;
    bool an() const { return groesse > 0; }
};

// v to the nearest multiple of the grid (itself without a grid), kept inside the 32-bit range.
std::int32_t rasterWert(std::int64_t v, Raster raster);

// A pad dragged by (dx, dy): its Left on the grid, and its bottom edge, where it stands on the ground.
Punkt ziehePad(Punkt start, std::int64_t dx, std::int64_t dy, Raster raster);

// What of an obstacle the mouse holds: the inside (moves it) or an edge or corner (resizes it).
enum class Griff { Innen, Links, Rechts, Oben, Unten, LinksOben, RechtsOben, LinksUnten, RechtsUnten };

// An obstacle dragged by (dx, dy) at griff. Moving keeps its size and puts its top-left corner on
// the grid; resizing puts the held edges on the grid. The result has Right > Left and Bottom > Top
// (an edge dragged past the opposite one turns the rectangle round).
Rechteck zieheHindernis(const Rechteck& start, Griff griff, std::int64_t dx, std::int64_t dy, Raster raster);

// A new obstacle drawn from a to b, both put on the grid; none when it has no width or height.
std::optional<Rechteck> gezeichnetesHindernis(Punkt a, Punkt b, Raster raster);

} // namespace quorvel::editor
