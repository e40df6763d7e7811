// One leg of the route: a best-first search over flight states for the counted landing on the target pad.
#pragma once

#include "karte.h"
#include "simulator.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include "haltzeichen.h"
#include <string>
#include <variant>
#include <vector>

namespace quorvel::autopilot {

// The search's guide for one leg: distances to the target's landing places, through the
// level's waypoints for it in order, when it has some. A state whose position has no
// distance is never kept: it is in rock (where a taxi resting on a pad is unhurt, but can't
// lift off) or cut off from the pad.
struct Leitweg {
    struct Etappe {
        Punkt wegpunkt;         // the taxi passes within a few pixels of it
        Entfernungen hin;       // to the waypoint
        std::uint32_t rest = 0; // from the waypoint on to the landing, in the same units
    };
    std::vector<Etappe> etappen;
    Entfernungen hin; // to the landing places
    // Whether the taxi, resting where a counted landing left it, can go on to the next pad.
    std::function<bool(const Flugzustand&)> weiterflugMoeglich;
};

// How fast the taxi can change its speeds, measured on the game's own tick in free air:
// the search's estimate of the ticks left is built from them.
struct Flugwerte {
    double schub = 0;          // sideways, a key along the motion (against friction)
    double bremseQuer = 0;     // sideways, the key against the motion
    double bremseFallen = 0;   // falling, with the up key
    double bremseSteigen = 0;  // rising, with no key (gravity)
};
Flugwerte misseFlugwerte();

struct Suchstand {
    std::uint64_t erweitert = 0;  // states whose moves were tried
    std::uint64_t gespeichert = 0; // states kept
    std::uint64_t bytes = 0;       // what they take
    std::uint32_t naechste = 0;    // the shortest way left to the landing that any flight came to, in
                                   // pixels (Entfernungen::Unerreichbar: none passed all waypoints)
};

struct Suchgrenzen {
    std::chrono::steady_clock::time_point frist;
    std::uint64_t speicherBytes = 0;
    Haltzeichen halt;
    std::function<void(const Suchstand&)> melde; // now and then while searching; may be empty
    std::uint64_t schritte = 0; // states expanded at most (0: no such limit): the same on every machine
};

struct Teilstrecke {
    std::vector<Tastenschritt> schritte;
    Flugzustand ende;        // resting on the target pad (unspecified after the win)
    bool gewonnen = false;
    Suchstand stand;
};

enum class Grund {
    Unerreichbar,       // no free way leads to the space above the pad
    KeineWeicheLandung, // a lower pad takes every landing, or the search went through every state it
                        // could reach: every landing was too hard, or left the taxi cut off
    ZeitAus,            // the time budget ended
    SpeicherAus,        // the memory budget ended
    Abgebrochen,        // the caller asked to stop
    Fehler,             // the level could not be set up for the search
    SchritteAus,        // the budget of search steps ended
};

// KeineWeicheLandung's three cases, for a program that words them itself.
enum class Landefall {
    KeinFlug,   // no flight reaches the space above the pad
    ZuHart,     // every landing tried was too hard
    Sackgassen, // every landing found leaves the taxi cut off from the next pad
};

struct Fehlgrund {
    Grund grund;
    std::string text; // why, in a sentence
    Suchstand stand;
    Landefall landefall = Landefall::KeinFlug; // KeineWeicheLandung: which
    std::uint64_t landungen = 0;               // ZuHart, Sackgassen: how many
    std::uint64_t zustaende = 0;               // KeineWeicheLandung: the states searched
};

// How the search weighs its guess of the ticks left: the cruising speed the guess assumes, and
// how much more the guess counts than the ticks flown. The first one finds a flight soon; a
// faster cruise and a weight nearer 1 find faster flights and take longer to search.
struct Suchart {
    double reisegeschw = 3.0; // pixels per tick
    double gewicht = 2.0;
    friend bool operator==(const Suchart&, const Suchart&) = default;
};

// Searches from flug (in the air, or resting on a pad) for keys that make the
// game count a landing on flug.ziel, losing no life. Deterministic: the limits
// decide only when it gives up.
std::variant<Teilstrecke, Fehlgrund> sucheTeilstrecke(Simulator& simulator, const Flugzustand& flug,
                                                      const Leitweg& leitweg, const Flugwerte& werte,
                                                      const Suchgrenzen& grenzen, const Suchart& art = {});

} // namespace quorvel::autopilot
