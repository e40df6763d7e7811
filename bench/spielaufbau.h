// A running game on a level file written by a benchmark, with the taxi held in mid-air between ticks.
#pragma once

#include "game/spiel.h"
#include "level/dateiumgebung.h"
#include "testhilfe/tempordner.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace quorvel::bench {

// A world that does nothing: no keys, no sounds, boxes closed at once, the real picture loader.
class StilleUmgebung final : public DateiUmgebung {
public:
    explicit StilleUmgebung(std::string level);
    void spieleKlang(Klang) override {}
    void zeigeExplosion() override {}
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override {}
    void zeigeGewinnfenster() override {}
    void zeigeFehler(const std::string& text) override { fehler = text; }
    bool gedrueckt(Pfeil) override { return false; }
    std::optional<std::string> waehleLevel() override { return level_; }
    void beende() override {}

    std::string fehler;

private:
    std::string level_;
};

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
    StilleUmgebung umgebung_;
    Spiel spiel_{umgebung_};
};

// Gives the file a new modification time, as an editor saving it would.
void beruehre(const std::string& pfad);

} // namespace quorvel::bench
