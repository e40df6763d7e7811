// Painting a level's picture in the editor: obstacles in the generator's shapes, a new level's sky, the BMP file.
#pragma once

#include "game/bild.h"
#include "game/levelinhalt.h"
#include "uebersetzbar.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::editor {

// The styles "Hindernisse malen" offers; each is one of the generator's kinds of shape.
enum class Malstil { Fels, Ziegel, Metall };
struct Malstilzeile {
    Malstil stil;
    const char* name; // German, for the menu
    const char* wort; // for the command line
};
inline constexpr Malstilzeile Malstile[] = {
    {Malstil::Fels, QT_TRANSLATE_NOOP("quorvel::editor::EditorFenster", "Fels"), "fels"},
    {Malstil::Ziegel, QT_TRANSLATE_NOOP("quorvel::editor::EditorFenster", "Ziegel"), "ziegel"},
    {Malstil::Metall, QT_TRANSLATE_NOOP("quorvel::editor::EditorFenster", "Metall"), "metall"},
};
std::optional<Malstil> malstilNamens(std::string_view wort);

// What obstacles are painted on: 750 x 500, the picture where it reaches (from the top-left
// corner, as the game shows it), a new level's sky where it does not or when there is none.
Bild malgrund(const Bild* bild);

// The picture with the part of each obstacle's rectangle that lies on it painted in the style,
// as solid rock, brick or metal plates; every other pixel stays as it was. grund is 750 x 500
// (malgrund). Obstacles turned inside out cover nothing and are left out.
Bild maleHindernisse(const Bild& grund, const std::vector<Hindernis>& hindernisse, Malstil stil);

// A new level's picture: a sky, and the obstacles painted as ground with grass on it.
Bild neuesLevelbild(const std::vector<Hindernis>& hindernisse);

// The picture as a 24-bit Windows bitmap, one of the formats the game reads.
std::string bmpDatei(const Bild& bild);

} // namespace quorvel::editor
