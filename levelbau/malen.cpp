// Painting a level: the background first, then the solid shapes over it in the description's order.
#include "malen.h"

#include "malerei/formen.h"

#include <cassert>

namespace quorvel::levelbau {

// Resolves the theme by name, paints the backdrop and then each shape over it, so a later shape
// covers an earlier one where they overlap.
malerei::Kulisse kulisseAus(const Beschreibung& b)
{
    return {b.samen, b.himmelOben, b.himmelUnten, b.gestirn, b.sterne, b.wolken, b.huegel, b.wand, b.glimmer};
}

Leinwand male(const Beschreibung& beschreibung)
{
    const std::optional<Thema> thema = themaNamens(beschreibung.thema);
    assert(thema && "the description reader accepts known themes only");
    Leinwand leinwand;
    malerei::maleKulisse(kulisseAus(beschreibung), leinwand);
    for (std::size_t i = 0; i < beschreibung.formen.size(); ++i) {
        const Form& f = beschreibung.formen[i];
        // A shape without its own colour takes the theme's base colour for its kind. With level
        // seed 7 the first shape gets seed 1007.
        malerei::maleForm(f.art, f.rechteck, f.farbe.value_or(malerei::grundfarbe(*thema, f.art)), *thema,
                          beschreibung.samen + 1000u * static_cast<std::uint32_t>(i + 1), leinwand);
    }
    return leinwand;
}

} // namespace quorvel::levelbau
