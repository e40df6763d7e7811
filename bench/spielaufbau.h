// A running game on a level file written by a benchmark, with the taxi held in mid-air between ticks.
#pragma once

#include "game/spiel.h"
#include "skript/stillewelt.h"
#include "testhilfe/tempordner.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel::bench {

// A folder of the benchmark's own, removed at the end.
using BenchOrdner = test::TempOrdner;

// A level with obstacles 0 .. hindernisse - 1, all below the taxi's flight, "Anzahl" as given,
// and fuellBytes of comment lines after them.
std::string levelMitHindernissen(std::int64_t hindernisse, std::int64_t anzahl, std::size_t fuellBytes = 0);

// Loads the level file and starts the game on it.
class LaufendesSpiel {
public:
    explicit LaufendesSpiel(const std::string& levelPfad);

    // One tick of the game timer, from the same place in mid-air every time.
    void tick();

    const Spiel& spiel() const { return spiel_; }

private:
    skript::StilleWelt umgebung_;
    Spiel spiel_{umgebung_};
};

// Gives the file a new modification time, as an editor saving it would.
void beruehre(const std::string& pfad);

} // namespace quorvel::bench
