// The difficulty table of levels: quorvel-levelbau --messen.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace quorvel::levelbau {

// Measures each level (a folder: the levels of its kampagne.txt in playing order) with the par
// flight NAME-par.txt beside it, and prints a Markdown table, one row a level. Returns the exit
// status: 1 when a level, its par flight or the campaign can't be read (said on fehler).
int druckeSchwierigkeiten(const std::vector<std::filesystem::path>& ziele, std::ostream& aus, std::ostream& fehler);

} // namespace quorvel::levelbau
