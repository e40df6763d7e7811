// A level's difficulty in figures: the narrowest passage its route must fly, the least room around its pads, and a score.
#pragma once

#include "game/levelinhalt.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel::levelbau {

// The taxi's free play in a passage: how many pixels it can move across it (sideways in a
// shaft, up and down in a tunnel) without touching anything. Pads count as solid here: sinking
// onto one lands.
struct Engstelle {
    int spielraum = -1; // -1: no free way leads through the leg at all
    Punkt ort;          // a taxi position (Left, Top) in it
    int von = 0;        // the leg of the route: 0 is the start
    int nach = 2;
    friend bool operator==(const Engstelle&, const Engstelle&) = default;
};

// The room of a taxi resting on a pad, where it has most: its free play sideways, and how far it
// can rise straight up.
struct Landeraum {
    int pad = 2;
    int daneben = -1;  // -1: the taxi can't rest on the pad anywhere
    int darueber = -1;
    friend bool operator==(const Landeraum&, const Landeraum&) = default;
};

struct Messung {
    Engstelle engstelle; // the narrowest passage of the widest way, over the whole route
    Landeraum daneben;   // the pad with the least room beside
    Landeraum darueber;  // the pad with the least room above
};

// Measures the level by its obstacles (0 to Anzahl) and pads, the way the game tests contacts.
Messung miss(const LevelInhalt& level);

// The ticks a replay script flies after "start": the sum of its "tick" lines. None when the text
// has a line that is not a command of a script, or no "start".
std::optional<std::int64_t> skriptTakte(std::string_view skript);

// One figure to order levels by: the par flight's seconds, plus a share for every tight place
// (the narrowest passage, the least room beside and above a pad): the tighter, the more.
double schwierigkeit(std::int64_t parTakte, const Messung& messung);

} // namespace quorvel::levelbau
