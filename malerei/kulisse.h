// The background of a level picture, which the taxi flies through: sky or a cave's wall, sun or moon, stars, hills, clouds, glow.
#pragma once

#include "farbe.h"
#include "leinwand.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel::malerei {

// Sun or moon: a glowing disc in the sky.
struct Gestirn {
    int x = 0, y = 0, radius = 0;
    Farbe farbe;
};

// A distant range of hills.
struct Huegel {
    Farbe farbe;
    int basis = 0; // y of its foot
    int hoehe = 0; // how far its ridge rises above the foot
};

struct Kulisse {
    std::uint32_t samen = 1; // seed of the dither and of all placement
    Farbe himmelOben{20, 30, 70}, himmelUnten{120, 150, 200};
    std::optional<Gestirn> gestirn;
    int sterne = 0;
    int wolken = 0;
    std::vector<Huegel> huegel;
    std::optional<Farbe> wand; // a cave's back wall instead of the sky
    int glimmer = 0;           // glowing dots
};

// Paints the whole picture's background; it never marks a pixel solid.
void maleKulisse(const Kulisse& kulisse, Leinwand& l);

} // namespace quorvel::malerei
