// The solid shapes of a level picture: their kinds, the themes' colours, and the painter that fills a rectangle with one.
#pragma once

#include "farbe.h"
#include "leinwand.h"

#include "game/geometrie.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel::malerei {

// The kinds of solid shape; each fills one rectangle.
enum class Art { Fels, Boden, Sims, Decke, Haus, Saeule, Rohr, Balken, Container, Ziegel, Metall };

// A palette: the colour of each kind, the top layer of ground and ledges, lit windows.
struct Thema {
    Farbe fels, boden, oberflaeche, sims, decke, haus, fenster, saeule, rohr, balken, container, ziegel, metall;
};

// fels, wueste, stadt, eis, hoehle, vulkan, fabrik, mine; none for any other name.
std::optional<Thema> themaNamens(std::string_view name);

// The theme's colour for a kind of shape.
Farbe grundfarbe(const Thema& thema, Art art);

// Paints every pixel of the rectangle that lies on the picture, as solid, in the kind's texture
// on the colour grund, lit from the upper left. The same seed paints the same pixels.
void maleForm(Art art, const Rechteck& rechteck, Farbe grund, const Thema& thema, std::uint32_t samen, Leinwand& l);

} // namespace quorvel::malerei
