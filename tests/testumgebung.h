// Test doubles for the game: a recording world with scripted keys, and level files in a temp folder.
#pragma once

#include "game/spiel.h"
#include "level/dateiumgebung.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::test {

// Records what the game shows and plays; keys and the file dialog are set by the test.
class TestUmgebung final : public DateiUmgebung {
public:
    TestUmgebung()
        : DateiUmgebung([this](const std::string& pfad) -> BildErgebnis {
            geladeneBilder.push_back(pfad);
            if (!bildFehler.empty())
                return {nullptr, bildFehler};
            return {std::make_shared<Bild>(), ""};
        })
    {
    }

    void spieleKlang(Klang klang) override { ereignisse.push_back("sound " + std::to_string(zeileVon(klang).nummer)); }
    void zeigeExplosion() override { ereignisse.push_back("explosion"); }
    void friere(int ms) override { ereignisse.push_back("freeze " + std::to_string(ms)); }
    void zeigeMeldung(const std::string& text) override { ereignisse.push_back("message " + text); }
    void zeigeGewinnfenster() override { ereignisse.push_back("win window"); }
    void zeigeFehler(const std::string& text) override { ereignisse.push_back("error " + text); }
    bool gedrueckt(Pfeil p) override
    {
        return (p == Pfeil::Links && links) || (p == Pfeil::Rechts && rechts) || (p == Pfeil::Hoch && hoch);
    }
    std::optional<std::string> waehleLevel() override { return dialog; }
    void beende() override { ereignisse.push_back("quit"); }

    std::vector<std::string> ereignisse;
    bool links = false, rechts = false, hoch = false;
    std::optional<std::string> dialog;
    std::string bildFehler;
    std::vector<std::string> geladeneBilder;
};

// A game on a level written by the test, started and ready for ticks.
class SpielTest : public ::testing::Test {
protected:
    void lade(const std::string& level)
    {
        umgebung.dialog = ordner.schreibe("test.qv", level);
        spiel.ladeLevel();
    }
    // Ends a running game first, so that a test can play several in a row.
    void starte(const std::string& level)
    {
        spiel.brichSpielAb();
        lade(level);
        spiel.starteSpiel();
        umgebung.ereignisse.clear();
    }
    void tick(int anzahl = 1)
    {
        for (int i = 0; i < anzahl; ++i)
            spiel.tick();
    }
    Spielzustand& z() { return spiel.zustand(); }
    Anzeige& a() { return spiel.anzeige(); }
    std::vector<std::string> nimmEreignisse() { return std::exchange(umgebung.ereignisse, {}); }

    TempOrdner ordner;
    TestUmgebung umgebung;
    Spiel spiel{umgebung};
};

// A level with no obstacles and the pads where the test puts them (others at 5, 5).
std::string levelMitPads(const std::vector<std::pair<int, Punkt>>& pads, const std::string& rest = "[Kollision]\nAnzahl=-1\n");

} // namespace quorvel::test
