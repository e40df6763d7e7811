// A level's background picture, looked for and loaded exactly as the game does it.
#pragma once

#include "probleme.h"

#include "game/bild.h"

#include <memory>
#include <string>

namespace quorvel::editor {

struct Hintergrund {
    BildStand stand;
    std::string pfad;                  // where it was looked for; empty without a name
    std::shared_ptr<const Bild> bild;  // when loaded: the part the playfield shows
};

// levelPfad: the level file (absolute, or empty for a level not saved yet; a relative
// picture name is then taken relative to the current folder).
Hintergrund ladeHintergrund(const std::string& levelPfad, const std::string& bitmap);

} // namespace quorvel::editor
