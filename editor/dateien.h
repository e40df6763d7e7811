// Level files and winning scripts on disk: read whole from regular files only, written atomically.
#pragma once

#include "leveldokument.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::editor {

// The file's bytes, or nothing with the reason in fehler (German, for a box).
std::optional<std::string> leseLevelDatei(const QString& pfad, QString& fehler);

// Writes bytes to pfad through a temporary file that replaces it only when complete (every write,
// the flush and the rename checked); a link is followed to its file. False with the reason in
// fehler (German, for a box): the file is then as it was.
bool schreibeAtomar(const QString& pfad, const std::string& bytes, QString& fehler);

} // namespace quorvel::editor
