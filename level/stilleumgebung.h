// A world without a window for programs that play from files: the level to pick is given, keys are set, boxes only noted.
#pragma once

#include "dateiumgebung.h"

#include <string>

namespace quorvel {

// "Level laden" picks the given file; the arrow keys are what the caller set; no sound plays,
// the freeze takes no time, boxes close at once and the crashes, the win and the last error
// text are noted for the caller.
class StilleUmgebung : public DateiUmgebung {
public:
    StilleUmgebung(std::string level, BildLader lader)
        : DateiUmgebung(std::move(lader))
        , level(std::move(level))
    {
    }

    void spieleKlang(Klang) override {}
    void zeigeExplosion() override { ++abstuerze; }
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override {}
    void zeigeGewinnfenster() override { gewonnen = true; }
    void zeigeFehler(const std::string& text) override { fehler = text; }
    bool gedrueckt(Pfeil pfeil) override
    {
        return pfeil == Pfeil::Links ? links : pfeil == Pfeil::Rechts ? rechts : hoch;
    }
    std::optional<std::string> waehleLevel() override { return level; }
    void beende() override {}

    std::string level;
    bool links = false, rechts = false, hoch = false;
    int abstuerze = 0;
    bool gewonnen = false;
    std::string fehler;
};

} // namespace quorvel
