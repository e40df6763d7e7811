// A recorded game: its level, its result and the keys of every tick, written as a replay script with a header of comments.
#pragma once

#include "skript/skript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::rekorde {

enum class Ausgang { Gewonnen, Verloren, Abgebrochen };

// The result's word, as the header writes it and the page reads it: "gewonnen", "verloren", "abgebrochen".
std::string_view wortFuer(Ausgang ausgang);

struct Ergebnis {
    Ausgang ausgang = Ausgang::Abgebrochen;
    std::int32_t geld = 0;  // "Geld" when the game ended; for a win, what it earned
    std::int64_t takte = 0; // ticks from "Spiel starten" to the end
    friend bool operator==(const Ergebnis&, const Ergebnis&) = default;
};

// The comment lines at the top of a recorded script.
struct Kopf {
    std::string level;  // the level file's name without its folder, for showing
    std::string sha256; // of the level file's bytes when the game started; empty when it couldn't be read
    std::string datum;  // when the game ended: ISO 8601 in UTC with milliseconds, "2025-06-01T10:20:30.123Z"
    Ergebnis ergebnis;
    bool geprueft = false; // a win whose script, played by the rules, won with exactly this result
    friend bool operator==(const Kopf&, const Kopf&) = default;
};

struct Flug {
    std::string levelPfad; // absolute, as "load" names it
    Kopf kopf;
    std::vector<skript::Tastenschritt> schritte; // from "start" to the end of the game

    void fuegeTaktHinzu(const skript::Tasten& tasten);
    std::int64_t takte() const;
};

// The first line of every recorded script.
inline constexpr std::string_view FlugKennung = "# Quorvel-Flug";

// The replay script of the flight: the header, "load", "start", its ticks, and "abort" for a game
// that was broken off. Precondition: skript::istLadepfad(flug.levelPfad).
std::string skriptText(const Flug& flug);

// A header is the blank and comment lines at the top of the text. It ends where the first line
// that is neither shows its first other character; that must be within the first KopfGrenze
// bytes (or the text ends there): a longer header is no header. So whoever reads the first
// KopfGrenze + 1 bytes of a file reads its header as whoever reads it whole.
inline constexpr std::size_t KopfGrenze = 4096;

// The header of a script's text. Nothing unless it starts with FlugKennung, ends within
// KopfGrenze, and names at least a date and a result that can be read; a line that can't be
// read counts as missing.
std::optional<Kopf> leseKopf(std::string_view text);

// The SHA-256 line of a script's header, if it has one (also a script not recorded by the game);
// the header as leseKopf finds it.
std::optional<std::string> leseLevelSha(std::string_view text);

// A level name that can stand in a comment line: control characters become '?'.
std::string alsKommentar(std::string_view text);

} // namespace quorvel::rekorde
