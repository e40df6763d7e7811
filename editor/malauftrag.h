// "quorvel-editor --male-hintergrund LEVEL.qv": every obstacle painted into the level's picture, saved as a BMP.
#pragma once

#include "bildmalen.h"

#include <string>
#include <variant>

namespace quorvel::editor {

struct Malergebnis {
    std::string bildPfad;        // the picture written
    std::size_t hindernisse = 0; // obstacles painted
    bool bitmapGesetzt = false;  // the level's Bitmap was set to it
};

// Paints every obstacle the game tests into the level's picture (a new sky where there is no
// picture, or where a smaller one does not reach) and saves picture and level together: all or
// nothing (schreibeAlleOderKeine). The picture is the BMP the level names beside it (a relative name
// ending in .bmp), else a new NAME.bmp beside the level, which its Bitmap then names. On any
// failure, the reason (English), and the level and its picture are as they were.
std::variant<Malergebnis, std::string> maleHintergrundDatei(const std::string& levelPfad, Malstil stil);

// The picture file the level's own picture may be written to: its relative name without ".."
// ending in .bmp (in any case); empty for any other name.
std::string eigenesBmp(const std::string& bitmap);

} // namespace quorvel::editor
