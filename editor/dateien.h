// Level files and winning scripts on disk: read whole from regular files only, written atomically.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::editor {

// The largest level the editor opens: every edit reads the whole level again, which takes
// about a tenth of a second at this size (some 6 000 obstacles; the shipped levels are under
// 1 KB). A larger file is refused, saying so, rather than cut; the game itself loads larger ones.
inline constexpr std::uint64_t MaxLevelGroesse = 256u << 10;

// The file's bytes, or nothing with the reason in fehler (German, for a box).
std::optional<std::string> leseLevelDatei(const QString& pfad, QString& fehler);

// Writes bytes to pfad through a temporary file that replaces it only when complete (every write,
// the flush and the rename checked); a link is followed to its file. False with the reason in
// fehler (German, for a box): the file is then as it was.
bool schreibeAtomar(const QString& pfad, const std::string& bytes, QString& fehler);

} // namespace quorvel::editor
