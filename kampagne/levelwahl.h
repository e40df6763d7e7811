// The levels a player can choose, chapter by chapter: names, personal bests, par flights, medals and progress.
#pragma once

#include "medaille.h"
#include "parbuch.h"

#include "level/levelinfo.h"
#include "rekorde/flugbuch.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::kampagne {

// Where the levels and what is known of them lie; the caller names every place.
struct Orte {
    std::filesystem::path mitgeliefert; // the levels that come with the game, with kampagne.txt
    std::filesystem::path eigene;       // the player's own: $XDG_DATA_HOME/quorvel/levels (and its subfolders)
    std::filesystem::path geoeffnete;   // the file of levels opened once (GeoeffneteLevels)
    std::string sprache = "de";         // the language of the levels' names and chapters (inSprache)
};

enum class Herkunft {
    Mitgeliefert, // comes with the game
    Eigen,        // in the player's folder of levels or one of its subfolders (a level pack)
    Geoeffnet,    // opened once from elsewhere
};

// The player's personal bests on a level, from the checked wins of the records.
struct Bestwerte {
    std::int32_t meistesGeld = 0;
    std::int64_t schnellsterSieg = 0; // ticks
    friend bool operator==(const Bestwerte&, const Bestwerte&) = default;
};

struct Level {
    std::filesystem::path pfad; // absolute
    LevelInfo info;     // in the language of the listing (inSprache)
    std::string name;   // [Info] Name= in that language, else the file name without ".qv"
    std::string kapitelSchluessel; // [Info] Kapitel= as written (German): what the chapters are grouped by
    std::string sha256; // of the file's bytes: how the records know the level; empty when it can't be read
    Herkunft herkunft = Herkunft::Mitgeliefert;
    std::optional<Bestwerte> beste;
    std::optional<std::int64_t> parTakte;
    Medaille medaille = Medaille::Keine;
};

enum class Kapitelart {
    Kampagne, // levels that come with the game, by their [Info] Kapitel= (an empty name: none given), named in the listing's language
    Paket,    // a subfolder of the player's levels; named after it
    Eigene,   // the player's levels directly in the folder and those opened once ("Eigene Levels")
};

struct Kapitel {
    Kapitelart art = Kapitelart::Kampagne;
    std::string name;
    std::vector<Level> levels; // in playing order
};

struct Fortschritt {
    int levels = 0;
    int gewonnen = 0; // with any medal
    int bronze = 0;
    int silber = 0;
    int gold = 0;
    int autopilot = 0;
    friend bool operator==(const Fortschritt&, const Fortschritt&) = default;
};
Fortschritt fortschrittVon(const Kapitel& kapitel);

// Every level, chapter by chapter; all of them open to play.
struct Levelwahl {
    std::vector<Kapitel> kapitel;

    // The level of that file (the same file under any spelling of its path), if listed.
    const Level* finde(const std::filesystem::path& pfad) const;
    // The first level listed with a file of that SHA-256.
    const Level* findeSha(const std::string& sha256) const;
    // The level after it in its chapter; after a chapter's last, the first of the next chapter;
    // nothing after the very last or for a level not listed.
    const Level* naechstes(const std::filesystem::path& pfad) const;
    std::size_t anzahl() const;

    // The par flight of the levels with that SHA-256 is known now: their par and medal.
    void setzePar(const std::string& sha256, std::int64_t parTakte);
};

// Reads the levels and their [Info] names, without bests or par flights:
//   - those that come with the game in the order of their kampagne.txt (then any other by file
//     name), in chapters by their Kapitel= in the order the chapters first appear;
//   - the player's own folder: its level files in its order (chapter "Eigene Levels"), and each
//     subfolder with level files as a chapter of its own, named after the folder;
//   - the levels opened once from elsewhere whose files still exist, newest first, in "Eigene
//     Levels" after the folder's.
// A file is listed once, the first place it is found in this order. Folders that are missing or
// can't be read list nothing.
Levelwahl listeLevels(const Orte& orte);

// The bests of the records on each level (by its SHA-256), the par flight's ticks that the par
// book knows, and the medal.
void trageErgebnisseEin(Levelwahl& wahl, const std::vector<rekorde::Bestleistung>& beste, Parbuch& par);

// listeLevels and trageErgebnisseEin: all that is known without playing a flight.
Levelwahl stelleZusammen(const Orte& orte, const std::vector<rekorde::Bestleistung>& beste, Parbuch& par);

// The par flight files beside the levels whose par is not known yet, played through the rules now
// and kept in the book (Parbuch::takteMitDatei): some 50 ms a level the first time. A window does
// this out of sight instead, one level at a time (pruefeParDatei and setzePar).
void ergaenzeParAusDateien(Levelwahl& wahl, Parbuch& par);

// Whether a level opened through "Level laden" is remembered: not when it comes with the game or
// lies in the player's folder (it is listed anyway).
bool istFremd(const Orte& orte, const std::filesystem::path& level);

} // namespace quorvel::kampagne
