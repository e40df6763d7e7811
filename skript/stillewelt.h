// A world in which nothing is seen or heard: for playing a game from a script or keys without a window.
#pragma once

#include "skript.h"

#include "level/dateiumgebung.h"

#include <optional>
#include <string>

namespace quorvel::skript {

// Boxes close at once, the freeze takes no time, sounds are silent. The keys and the file dialog's
// answer are set from outside; crashes, a win, a loss and the last error text are noted. Pictures go
// to the given loader; without one, a picture that exists counts as loaded without being decoded
// (pictures don't touch the rules).
class StilleWelt : public DateiUmgebung {
public:
    StilleWelt();
    explicit StilleWelt(BildLader lader);

    void spieleKlang(Klang) override {}
    void zeigeExplosion() override { ++abstuerze; }
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override { verloren = true; } // the game's only message: lost
    void zeigeGewinnfenster() override { gewonnen = true; }
    void zeigeFehler(const std::string& text) override { fehler = text; }
    bool gedrueckt(Pfeil pfeil) override { return tasten.an(pfeil); }
    std::optional<std::string> waehleLevel() override { return dialog; }
    void beende() override {}

    Tasten tasten;
    std::optional<std::string> dialog;
    int abstuerze = 0;
    bool gewonnen = false;
    bool verloren = false;
    std::string fehler; // of the last error box
};

} // namespace quorvel::skript
