// The pilot's one door to the rules: a flight state stepped through the game's own tick.
#pragma once

#include "hindernisbild.h"

#include "game/geometrie.h"
#include "game/levelinhalt.h"
#include "level/dateiumgebung.h"
#include "skript/skript.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quorvel::autopilot {

// The keys held in a tick, as a replay script gives them.
using skript::Tasten;
using skript::Tastenschritt;

// What of a running game one flight carries from tick to tick. Lives are not
// part of it: a flight that loses one is never taken.
struct Flugzustand {
    Punkt taxi = TaxiStart;
    double geschwX = 0;
    double geschwY = 0;
    bool gelandet = false;
    std::int32_t ziel = 2;    // the pad on which the next landing counts
    bool unterwegs = false;   // a passenger on board: the trip clock runs
    std::int32_t takte = 0;
    std::int32_t dauer = 0;
    friend bool operator==(const Flugzustand&, const Flugzustand&) = default;
};

enum class Ausgang {
    Fliegt,       // nothing touched
    Gelandet,     // a soft landing that does not count (not the target)
    ZielErreicht, // a counted landing: the route went on to the next pad
    Gewonnen,     // the last landing: the game is won
    Absturz,      // a life would be lost; the state is not to be used
};

struct Taktausgang {
    Ausgang ausgang = Ausgang::Fliegt;
    // Landings: the pad landed on. Absturz: the pad met too hard, 0 for rock or the field's edge.
    int pad = 0;
};

// A game of its own on the level, loaded once and driven one tick at a time:
// each takt() puts the flight into the game, runs its tick, and reads it back.
// Not thread-safe; one per search.
class Simulator {
public:
    // Throws std::runtime_error when the level can't be handed to the game, Angehalten when the
    // wache stops it while it indexes the obstacles.
    explicit Simulator(const LevelInhalt& level, const Wache& wache = {});
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // The flight as "Spiel starten" leaves it: at the start, at rest, pad 2 the target.
    Flugzustand start() const;

    // One tick with these keys held.
    Taktausgang takt(Flugzustand& flug, const Tasten& tasten);

    // True when a taxi resting in the air here (not landed, no speed) survives the next tick.
    bool frei(Punkt taxi);

    // Where the level put pad n (2..9).
    Punkt pad(int n) const;

    // What the simulator holds beyond a game on an empty level: the obstacles' picture.
    std::uint64_t bytes() const;

private:
    struct Spielraum;
    std::unique_ptr<Spielraum> s_;
};

// Loads the level file the way "Level laden" does, pictures through lader. Returns
// the game's error text when the load stops (a picture that can't be read), else "".
std::string ladefehler(const std::string& levelPfad, const BildLader& lader);

} // namespace quorvel::autopilot
