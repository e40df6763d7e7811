// A world in which nothing is seen or heard: for checking a record by the rules and for flying the ghost.
#pragma once

#include "tools/replay/skript.h"

#include "level/dateiumgebung.h"

#include <optional>
#include <string>

namespace quorvel::rekorde {

// Boxes close at once, the freeze takes no time, sounds are silent, a picture that exists counts
// as loaded without being decoded (pictures don't touch the rules). The keys and the file
// dialog's answer are set from outside; a win and a loss are noted.
class StilleWelt final : public DateiUmgebung {
public:
    StilleWelt();

    void spieleKlang(Klang) override {}
    void zeigeExplosion() override {}
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override { verloren = true; }
    void zeigeGewinnfenster() override { gewonnen = true; }
    void zeigeFehler(const std::string&) override {}
    bool gedrueckt(Pfeil pfeil) override;
    std::optional<std::string> waehleLevel() override { return dialog; }
    void beende() override {}

    replay::Tasten tasten;
    std::optional<std::string> dialog;
    bool gewonnen = false;
    bool verloren = false;
};

} // namespace quorvel::rekorde
