// The names of a level's files: its winning flight and the pilot's waypoints beside it, its name before it is saved.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::editor {

// NAME-sieg.txt beside the level NAME.qv: the winning flight "Siegflug speichern" writes.
std::filesystem::path siegflugPfad(const std::filesystem::path& level);

// Where the pilot's waypoints for the level may be, in the order they are looked for:
// NAME-wege.txt beside it, or the level generator's description src/NAME.txt.
std::vector<std::filesystem::path> wegeKandidaten(const std::filesystem::path& level);

// The level's file name, "neuer-level.qv" for a level never saved (level empty): the name a
// new level is first offered to be saved as, and the copy of unsaved changes that a test flight
// or a proof plays.
std::filesystem::path levelDateiname(const std::filesystem::path& level);

} // namespace quorvel::editor
