// The win window's own logic without a toolkit: the text colour swing and the rings.
#pragma once

#include "game/farbwert.h"
#include "zufall.h"

#include <cstdint>
#include <optional>

namespace quorvel::ui {

inline constexpr Farbwert gelb = 0x0000FFFFu;
inline constexpr Farbwert rot = 0x000000FFu;

// The drawing surface of the rings.
inline constexpr int flaecheBreite = 345;
inline constexpr int flaecheHoehe = 329;

// One ring: its bounding box runs from (x, y) to (x + s + 4, y + s + 4), right and
// bottom excluded, so it covers the pixels x ... x + s + 3 across.
struct Ring {
    int x = 0;
    int y = 0;
    int s = 0;            // 0 to 3
    Farbwert stift = 0;   // outline colour, each channel 0 to 254
    int durchmesser() const { return s + 4; }
};

enum class Ringpixel {
    Aussen, // not drawn
    Rand,   // the outline: pen colour combined by not-xor
    Innen,  // the fill: black combined by not-xor, i.e. inverted
};

// Which part of a ring of the given diameter the pixel (dx, dy) of its box is.
// Every pixel of the box is exactly one of the three, so each is combined at most once.
Ringpixel ringpixel(int durchmesser, int dx, int dy);

// The colour at a step from 0 to 100 between start and end, channel by channel:
// (end - start) * schritt as an integer, then / 100 and + start in floating point,
// rounded to the nearest integer with halves to the even neighbour.
Farbwert mischeFarbe(Farbwert start, Farbwert ende, int schritt);

// The swing of the text colour between yellow and red. One set for the program;
// it keeps its values while the window is hidden.
struct Farbschwung {
    std::int32_t Schritt = 0;     // blend step, 0 to 100 in steps of 5
    Farbwert StartFarbe = gelb;   // colour at step 0
    Farbwert EndFarbe = rot;      // colour at step 100
    bool Umgekehrt = false;       // the blend runs from red to yellow
    Farbwert textFarbe = gelb;    // the colour of "GEWONNEN!"

    // One 100 ms tick: on a blending tick the text colour moves on and the ring to draw
    // is returned (six numbers drawn from the source: x, y, s, then blue, green, red);
    // on the turning tick nothing is drawn, the colour stays and the direction turns.
    std::optional<Ring> takt(Zufallsquelle& zufall);
};

} // namespace quorvel::ui
