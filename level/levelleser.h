// Reading a level file's text into what the rules use of it.
#pragma once

#include "game/levelinhalt.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// An obstacle key of [Kollision] such as "12_l": the index in decimal without
// leading zeros, '_' and the side's letter in either case; none for any other key.
enum class Seite { Left, Top, Right, Bottom };
struct HindernisSchluessel {
    std::int32_t index;
    Seite seite;
};
std::optional<HindernisSchluessel> leseHindernisSchluessel(std::string_view schluessel);

// The pad a section stands for: "2" to "9"; none for any other name.
std::optional<int> padNummer(std::string_view abschnitt);

// Keeps only what the game asks for, so that a huge file of other keys costs
// no memory beyond its own bytes. Where a section or a key stands twice, the
// first counts.
LevelInhalt leseLevelInhalt(std::string_view text);

} // namespace quorvel
