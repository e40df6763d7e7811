// Painting a level: the background first, then the solid shapes over it in the description's order.
#include "malen.h"

#include <cassert>

namespace quorvel::levelbau {

Farbe mal(Farbe f, float k) { return {f.r * k, f.g * k, f.b * k}; }

Farbe zwischen(Farbe a, Farbe b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Leinwand male(const Beschreibung& beschreibung)
{
    const std::optional<Thema> thema = themaNamens(beschreibung.thema);
    assert(thema && "the description reader accepts known themes only");
    Leinwand leinwand;
    maleHintergrund(beschreibung, leinwand);
    for (std::size_t i = 0; i < beschreibung.formen.size(); ++i)
        maleForm(beschreibung.formen[i], *thema, beschreibung.samen + 1000u * static_cast<std::uint32_t>(i + 1), leinwand);
    return leinwand;
}

} // namespace quorvel::levelbau
