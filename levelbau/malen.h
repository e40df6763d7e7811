// The painters behind male(): the background with its decoration, and each kind of solid shape.
#pragma once

#include "beschreibung.h"
#include "leinwand.h"

namespace quorvel::levelbau {

Farbe mal(Farbe f, float k);
Farbe zwischen(Farbe a, Farbe b, float t);

// Sky or cave wall, sun or moon, stars, hills, clouds, glowing dots: never solid.
void maleHintergrund(const Beschreibung& b, Leinwand& l);

// Paints every pixel of the shape's rectangle that lies on the picture, as solid.
void maleForm(const Form& form, const Thema& thema, std::uint32_t samen, Leinwand& l);

} // namespace quorvel::levelbau
