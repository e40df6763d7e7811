// Whether a recorded flight can be shown: its script read and understood, its level still the file it was flown on.
#pragma once

#include "skriptfolge.h"

#include <filesystem>
#include <string>
#include <variant>

namespace quorvel::rekorde {

// The script file at pfad read and understood; relative "load" paths start from its folder.
GelesenesSkript ladeSkript(const std::filesystem::path& pfad);

// Why a flight can't be shown.
struct NichtZeigbar {
    enum class Grund {
        Skriptfehler,   // the script can't be read or understood; text says why, as the replay tool would
        LevelGeaendert, // the level file is not the one it was flown on (another SHA-256)
        LevelFehlt,     // the level file can't be read any more; pfad names it
    };
    Grund grund = Grund::Skriptfehler;
    std::string text;
    std::string level; // LevelGeaendert, LevelFehlt: the level's name for showing
    std::string pfad;
    // Skriptfehler as plain data, for a window that words it in its own language: the line that
    // is no command of the game, or 0 when the file can't be read; the script's path.
    long zeile = 0;
    std::string skript = {};
};

// The script at pfad, ready to be watched, or why it can't be. A script that names the SHA-256 of
// its level (every recorded one does) is shown only on that very level; one that names none is
// shown on whatever its level is now.
std::variant<Skriptfolge, NichtZeigbar> pruefeZeigbar(const std::filesystem::path& pfad);

} // namespace quorvel::rekorde
