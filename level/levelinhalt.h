// What a level file says: pad places, background picture name, obstacle count and obstacles.
#pragma once

#include "game/geometrie.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

inline constexpr std::int32_t PadVorgabe = 5;

// An obstacle index that has at least one of its four keys; missing keys are 0.
struct Hindernis {
    std::int32_t index = 0;
    Rechteck rechteck;
    friend bool operator==(const Hindernis&, const Hindernis&) = default;
};

struct LevelInhalt {
    std::array<Punkt, 8> pads{{{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}}; // pads 2..9
    std::string bitmap;              // [Level] Bitmap, byte for byte
    std::int32_t anzahl = 0;         // [Kollision] Anzahl: highest obstacle index
    std::vector<Hindernis> hindernisse; // ascending by index; only indices the file names
    friend bool operator==(const LevelInhalt&, const LevelInhalt&) = default;
};

// An obstacle key of [Kollision] such as "12_l": the index in decimal without
// leading zeros, '_' and the side's letter in either case; none for any other key.
enum class Seite { Left, Top, Right, Bottom };
struct HindernisSchluessel {
    std::int32_t index;
    Seite seite;
};
std::optional<HindernisSchluessel> leseHindernisSchluessel(std::string_view schluessel);

// Keeps only what the game asks for, so that a huge file of other keys costs
// no memory beyond its own bytes. Where a section or a key stands twice, the
// first counts.
LevelInhalt leseLevelInhalt(std::string_view text);

} // namespace quorvel
