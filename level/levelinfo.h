// A level's name, description, chapter and author: the optional section [Info], which the game itself never reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The texts of [Info]; a missing section or key leaves its text empty.
struct LevelInfo {
    std::string name;         // Name=
    std::string beschreibung; // Beschreibung=
    std::string kapitel;      // Kapitel=
    std::string autor;        // Autor=
    friend bool operator==(const LevelInfo&, const LevelInfo&) = default;
};

// Reads [Info] by the rules of the level file: names without regard to case, the first
// section of a name and the first line of a key count, one pair of quotes is removed, a value
// is read up to MaxWertLaenge characters. The texts are UTF-8: bytes that are not become
// U+FFFD, control characters become blanks. Any text gives an answer.
LevelInfo leseLevelInfo(std::string_view text);

// The same from a level file; a file that is missing, not a regular file or can't be read
// gives empty texts. At most maxGroesse bytes are read.
LevelInfo leseLevelInfoDatei(const std::string& pfad, std::uint64_t maxGroesse = 16u << 20);

} // namespace quorvel
