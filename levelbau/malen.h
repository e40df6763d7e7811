// Painting a whole level from its description, with the painting library the editor shares.
#pragma once

#include "beschreibung.h"

#include "malerei/kulisse.h"
#include "malerei/leinwand.h"

namespace quorvel::levelbau {

using malerei::BildBreite;
using malerei::BildHoehe;
using malerei::Leinwand;

// The description's sky and decoration.
malerei::Kulisse kulisseAus(const Beschreibung& beschreibung);

// Paints the whole picture of a level: the background, then the shapes in the description's
// order. Each solid shape paints exactly the pixels of its rectangle that lie on the picture,
// and nothing else does.
Leinwand male(const Beschreibung& beschreibung);

} // namespace quorvel::levelbau
