// Proving a level winnable: what a solver is asked and answers, the winning script and the flight it flies.
#pragma once

#include "game/geometrie.h"
#include "skript/skript.h"
#include "uebersetzbar.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::editor {

using skript::Tastenschritt;

struct Pruefauftrag {
    std::string level; // a level file on disk
    std::string wege;  // a file with "weg" and "reise" lines for the pilot; empty for none
};

struct Prueffortschritt {
    int strecke = 0;            // the leg of the route, 1 to 8
    int ziel = 0;               // the pad it leads to
    std::uint64_t zustaende = 0; // flight states searched on it so far
};

// A flight that wins: its keys, and the taxi's place after every tick.
struct Loesung {
    std::vector<Tastenschritt> folge;
    std::vector<Punkt> bahn;
};

// No win found: why, and where if that is known.
struct KeineLoesung {
    Satz grund;
    int pad = 0; // the leg's target pad; 0 when not known
    std::optional<Punkt> ort;
    std::vector<Punkt> bahn; // the part of the flight that was found, as drawn: the taxi after every tick
};

struct Abgebrochen {};

using Pruefergebnis = std::variant<Loesung, KeineLoesung, Abgebrochen>;

// Finds a winning flight for a level. pruefe runs on a worker thread, calls fortschritt
// from it now and then, and returns soon after a stop is requested through halt.
class Loeser {
public:
    virtual ~Loeser() = default;
    virtual Pruefergebnis pruefe(const Pruefauftrag& auftrag, const std::function<void(const Prueffortschritt&)>& fortschritt,
                                 std::stop_token halt) = 0;
};

// The replay script that loads levelName (a file beside the script), starts and flies folge.
std::string siegSkript(const std::string& levelName, const std::vector<Tastenschritt>& folge);

// The keys after "start" of a winning script (as quorvel-autopilot prints it); on a line
// that is no script command, or any command but load, start and tick, the reason.
std::variant<std::vector<Tastenschritt>, std::string> leseSiegFolge(std::string_view skript);

// folge flown on the level file at levelPfad under the game's own rules, from the start
// until the win or the keys end, or soon after a stop is requested through halt (then not
// won). The picture plays no part.
struct Flugbahn {
    std::vector<Punkt> bahn; // the taxi's place after every tick; after the last, where it landed to win
    bool gewonnen = false;
    int abstuerze = 0;
};
Flugbahn fliegeNach(const std::string& levelPfad, const std::vector<Tastenschritt>& folge, std::stop_token halt = {});

} // namespace quorvel::editor
