// A level's name, description, chapter and author: the optional section [Info], which the game itself never reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The texts of [Info]; a missing section or key leaves its text empty. The plain keys are the
// German texts; "Name[en]=" and the like (the freedesktop convention for translated keys) their
// English, which the game and the replay never read.
struct LevelInfo {
    std::string name;         // Name=
    std::string beschreibung; // Beschreibung=
    std::string kapitel;      // Kapitel=
    std::string autor;        // Autor=
    std::string nameEn;         // Name[en]=
    std::string beschreibungEn; // Beschreibung[en]=
    std::string kapitelEn;      // Kapitel[en]=
    friend bool operator==(const LevelInfo&, const LevelInfo&) = default;
};

// The texts in that language ("de", "en"): in English each text that has an English one takes
// it; the German stays where none is given.
LevelInfo inSprache(LevelInfo info, std::string_view sprache);

// Reads [Info] by the rules of the level file: names without regard to case, the first
// section of a name and the first line of a key count, one pair of quotes is removed, a value
// is read up to MaxWertLaenge characters. The texts are UTF-8: bytes that are not become
// U+FFFD, control characters become blanks. Any text gives an answer.
LevelInfo leseLevelInfo(std::string_view text);

// The same from a level file; a file that is missing, not a regular file or can't be read
// gives empty texts. At most maxGroesse bytes are read.
LevelInfo leseLevelInfoDatei(const std::string& pfad, std::uint64_t maxGroesse = 16u << 20);

} // namespace quorvel
