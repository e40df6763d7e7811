// Installing a level pack: its files into a folder of their own below the player's levels, all at once or not at all.
#pragma once

#include "paket.h"

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::paket {

struct Installation {
    std::filesystem::path ordner;             // levelOrdner / the pack's Kennung
    std::vector<std::filesystem::path> level; // the level files, in the manifest's order
};

// Puts the pack's files into levelOrdner/KENNUNG/ (levelOrdner is made when missing): written
// into a new hidden folder beside it, flushed, then renamed into place, so that the folder
// appears whole or not at all. Refused when that folder exists or when a level file of the same
// name is in levelOrdner or one of its folders already. Nothing is written outside levelOrdner.
// Installs of one folder run one at a time (a flock on the folder), from their checks to their rename;
// each removes the work folders that killed installs left.
std::variant<Installation, Paketfehler> installiere(const Paket& paket, const std::filesystem::path& levelOrdner);

// The hidden folders installiere works in start with this; a crash may leave one behind, which
// the next install of the folder or raeumeArbeitsordnerAuf removes.
inline constexpr std::string_view ArbeitsVorsilbe = ".quorvel-paket-";

// Removes the work folders of installs that were killed midway from levelOrdner, unless an
// install of it runs now (then that one removes them). Nothing when the folder is missing.
void raeumeArbeitsordnerAuf(const std::filesystem::path& levelOrdner);

} // namespace quorvel::paket
