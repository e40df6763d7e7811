// The playing order of a folder of levels: its file kampagne.txt, one level's base name per line.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace quorvel::kampagne {

// The name of the order file in a folder of levels.
inline constexpr std::string_view Reihenfolgedatei = "kampagne.txt";

// The level files (".qv" in any case, regular files, not hidden) directly in ordner in playing
// order: those its kampagne.txt names (read by leseKampagnenliste, level/kampagne.h), then the
// others by file name. A folder that can't be read gives none; an order file that can't be read
// orders by file name alone.
std::vector<std::filesystem::path> levelsInOrdner(const std::filesystem::path& ordner);

// Whether the file name ends in ".qv", in any case.
bool istLeveldatei(const std::filesystem::path& pfad);

} // namespace quorvel::kampagne
