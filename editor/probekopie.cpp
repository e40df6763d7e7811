// A copy of a level to be played from another folder (a test flight of unsaved changes): its picture still found.
#include "probekopie.h"

#include "level/bildpfad.h"

#include <filesystem>

namespace quorvel::editor {

LevelDokument probekopie(const LevelDokument& dokument, const std::string& levelPfad)
{
    const std::string& bitmap = dokument.inhalt().bitmap;
    if (bitmap.empty() || levelPfad.empty() || std::filesystem::path(bitmap).is_absolute())
        return dokument;
    std::error_code fehler;
    const std::string absolut = std::filesystem::absolute(bildPfad(levelPfad, bitmap), fehler).lexically_normal().string();
    if (fehler || !LevelDokument::istGueltigerBildname(absolut))
        return dokument;
    LevelDokument kopie = dokument;
    kopie.setzeBitmap(absolut);
    return kopie;
}

} // namespace quorvel::editor
