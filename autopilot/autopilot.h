// The autopilot: finds keys that fly a level's whole route and win, leg by leg, by the game's own rules.
#pragma once

#include "suche.h"

#include "game/levelinhalt.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include "haltzeichen.h"
#include <string>
#include <variant>
#include <vector>

namespace quorvel::autopilot {

// For a target pad, taxi positions (Left, Top) to pass on the way to it: a hint, never a must.
using Wege = std::map<int, std::vector<Punkt>>;

struct Budget {
    std::chrono::milliseconds zeit{60'000};  // for the whole route
    std::uint64_t speicherBytes = 1024ull << 20; // for the map, its distances and the states of one leg
    // Search steps (states expanded) for the whole route, 0 for no such limit. Unlike time and
    // memory it ends a search at the same point on every machine: where every machine must
    // decide alike whether a level is won, give this and a time that never ends first.
    std::uint64_t schritte = 0;
};

// A leg of the route: from pad von (0: the start at the top) to pad nach.
struct Teilstueck {
    int von = 0;
    int nach = 2;
    friend bool operator==(const Teilstueck&, const Teilstueck&) = default;
};

struct Fortschritt {
    Teilstueck teil;
    int nummer = 1; // 1 to 8
    Suchstand stand;
};

struct Auftrag {
    LevelInhalt level;
    Wege wege;
    Budget budget;
    std::function<void(const Fortschritt&)> fortschritt; // called on the searching thread; may be empty
    Haltzeichen halt;                                // a stop request ends the search soon
    // Ways to search each leg once more after the first flight is found: the leg keeps the
    // flight with the fewest ticks. Each of these searches gets an even share of the time left.
    std::vector<Suchart> weitereArten;
};

// The ways of searching that find the fastest flights of the shipped levels, given time: for the
// par flight, the autopilot's best.
std::vector<Suchart> artenFuerBestzeit();

// What the search of one leg took, and how long its flight is.
struct Beinbericht {
    Teilstueck teil;
    Suchstand stand;
    std::int64_t takte = 0;
    Suchart art; // the search that found the flight kept
};

struct Siegflug {
    std::vector<Tastenschritt> schritte;    // from "Spiel starten" to the win
    std::vector<Punkt> bahn;          // the taxi before the first tick and after each tick
    std::vector<Beinbericht> berichte; // one per leg
};

// What a failure's text says, as plain data: for a program that words it in its own language.
struct Fehlerangaben {
    enum class Fall {
        Sonstiges,          // only the text says it (the level could not be set up, a fault of the search)
        AusserhalbSpielfeld, // the target pad lies outside the playfield
        NiedrigeresPad,      // wherever the taxi touches the target pad, a lower pad takes the landing
        KeinFreierWeg,       // no free way leads from the taxi at von to the space above the pad
        Landung,             // KeineWeicheLandung after the search: landefall, landungen, zustaende
        KarteZuGross,        // the memory budget ended before the search: the map takes bytes
        Budget,              // the time, memory or step budget ended (grund) after gespeichert states, naechste pixels
        BeimKartieren,       // the time budget ended, or the search was cancelled, while the level was mapped
    };
    Fall fall = Fall::Sonstiges;
    Punkt von{};
    Landefall landefall = Landefall::KeinFlug;
    std::uint64_t landungen = 0;
    std::uint64_t zustaende = 0;
    std::uint64_t bytes = 0;
    std::optional<std::uint32_t> naechste; // the nearest any flight came to the landing, in pixels
};

struct Fehlschlag {
    Teilstueck teil;
    Grund grund = Grund::Unerreichbar;
    std::string text; // the whole message in English: which leg, and why
    std::vector<Tastenschritt> bisher = {}; // from "Spiel starten" through the legs found before the failing one
    Fehlerangaben angaben = {};
};

using Suchergebnis = std::variant<Siegflug, Fehlschlag>;

// Searches the whole route; safe to run on a thread of its own (it shares nothing).
Suchergebnis findeFlug(const Auftrag& auftrag);

// The replay script that plays the flight: a comment, "load", "start", one "tick" line per step.
std::string skriptText(const Siegflug& flug, const std::string& levelImSkript);

// "from the start to pad 2", "from pad 2 to pad 9".
std::string beschreibe(const Teilstueck& teil);

} // namespace quorvel::autopilot
