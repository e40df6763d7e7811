// The replay script's format: the keys, a line read into a command, the lines of a flight written.
#pragma once

#include "game/befehle.h"
#include "game/umgebung.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::skript {

// The arrow keys held in a tick.
struct Tasten {
    bool links = false;
    bool rechts = false;
    bool hoch = false;

    bool an(Pfeil pfeil) const;
    void setze(Pfeil pfeil, bool an);
    friend bool operator==(const Tasten&, const Tasten&) = default;
};

// Keys held for some ticks: one line "tick N KEYS".
struct Tastenschritt {
    Tasten tasten;
    std::int64_t takte = 1;
    friend bool operator==(const Tastenschritt&, const Tastenschritt&) = default;
};

// One command of a script: a menu command of the game, or timer periods with keys held.
struct Skriptbefehl {
    std::optional<Befehl> menue;     // the menu command; none for "tick"
    std::optional<std::string> pfad; // load: the picked file; none when the dialog is cancelled
    std::int64_t perioden = 1;       // tick: how many timer periods
    Tasten tasten;                   // tick: keys pressed at each key stage
    friend bool operator==(const Skriptbefehl&, const Skriptbefehl&) = default;
};

struct Leerzeile {};

// A blank or comment line, a command, or the reason the line can't be understood.
using Skriptzeile = std::variant<Leerzeile, Skriptbefehl, std::string>;
Skriptzeile leseZeile(std::string_view text);

// The longest line a script may have, in bytes without its line break: a load line with a
// path of 4096 bytes fits many times over.
inline constexpr std::size_t MaxZeilenLaenge = 64 * 1024;

enum class Zeilenstand { Zeile, Ende, ZuLang };

// Reads the next line into zeile (without its line break; a last line needs none). Stops at the
// first byte beyond MaxZeilenLaenge and answers ZuLang, so that a line of any length costs no more
// memory than that; Ende when nothing is left or the stream fails.
Zeilenstand leseSkriptzeile(std::istream& ein, std::string& zeile);

// The keys as a script writes them: any of L, R, U, or "-" for none.
std::string tastenWort(const Tasten& tasten);

// The command's word in a script and in the output: the menu command's, or "tick".
std::string_view wort(const Skriptbefehl& befehl);

// Whether a "load" line can name the path: not empty, no line break, no blank at its ends (a
// line loses those).
bool istLadepfad(std::string_view pfad);

// The flight from the level's start: "load LEVEL", "start", and a line "tick N KEYS" per step.
// Callers check that the level can be named (istLadepfad).
std::string flugZeilen(std::string_view level, const std::vector<Tastenschritt>& schritte);

} // namespace quorvel::skript
