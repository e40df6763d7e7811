// A copy of a level to be played from another folder (a test flight of unsaved changes): its picture still found.
#pragma once

#include "leveldokument.h"

#include <string>

namespace quorvel::editor {

// The document with a relative picture name made absolute against levelPfad, the folder
// the level belongs in; unchanged when the name is empty or absolute or levelPfad is empty.
LevelDokument probekopie(const LevelDokument& dokument, const std::string& levelPfad);

} // namespace quorvel::editor
