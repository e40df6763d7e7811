// Whether the picture shows the obstacles: an obstacle that looks like the sky around it, solid-looking free space.
#pragma once

#include "game/bild.h"
#include "game/levelinhalt.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel::editor {

struct Sichtbarkeit {
    // Obstacles whose pixels are mostly of the colours of the free space around them.
    std::vector<std::int32_t> unsichtbar;
    // Areas of the free space whose colours are those of the obstacles, not of the free space:
    // rock, walls or ground that the taxi flies through.
    std::vector<Rechteck> festOhneHindernis;
    friend bool operator==(const Sichtbarkeit&, const Sichtbarkeit&) = default;
};

// Looks at the picture as the game shows it (its top-left part; nothing beyond it counts) with
// the obstacles the game tests. An obstacle that has hardly any free space around it, or hardly
// any area on the picture, is not judged.
Sichtbarkeit pruefeSichtbarkeit(const Bild& bild, const std::vector<Hindernis>& hindernisse);

// The share of an obstacle's pixels on the picture whose colour is common in the free space
// within Ring pixels around it (other obstacles left out); none when it can't be judged.
// pruefeSichtbarkeit calls an obstacle invisible from UnsichtbarAb on.
std::optional<double> himmelsAnteil(const Bild& bild, const std::vector<Hindernis>& hindernisse, std::size_t i);

} // namespace quorvel::editor
