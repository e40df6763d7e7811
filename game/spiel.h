// The game: its variables, the visible state, the tick and the menu commands.
#pragma once

#include "anzeige.h"
#include "befehle.h"
#include "spielzustand.h"
#include "umgebung.h"

#include <memory>

namespace quorvel {

// One game session of the main window. Every handler runs to its end on the
// caller's thread; the caller draws Anzeige afterwards.
class Spiel {
public:
    inline static constexpr int StartLeben = 3;

    explicit Spiel(Umgebung& umgebung);
    // A copy of a game that goes on in another world: for predicting a flight.
    Spiel(const Spiel& vorlage, Umgebung& umgebung);
    Spiel(const Spiel&) = delete;
    Spiel& operator=(const Spiel&) = delete;

    // A menu command of the game; a disabled item does nothing. "Über...." is the window's own.
    void fuehreAus(Befehl befehl);
    void ladeLevel();     // "Level laden"
    void starteSpiel();   // "Spiel starten"
    void brichSpielAb();  // "Spiel abbrechen"
    void pausiere();      // "Pause"
    void setzeFort();     // "Fortsetzen"
    void beende();        // "Beenden"

    // One 50 ms tick of the game timer; does nothing while the timer is off.
    void tick();

    const Spielzustand& zustand() const { return z_; }
    const Anzeige& anzeige() const { return a_; }
    // For tests and predictions that start from a prepared situation.
    Spielzustand& zustand() { return z_; }
    Anzeige& anzeige() { return a_; }

private:
    enum class Weiter { Ja, Nein };

    // Tick stages; each says whether the tick goes on.
    void zaehleTripUhr();
    Weiter pruefePads();
    Weiter pruefeHindernisse();
    Weiter pruefeHindernis(const Rechteck& hindernis);
    void fliegeSchritt();
    void leseSchubtasten();

    Weiter stuerzeAb();
    Weiter halteAn(int pad);
    void gewinne();
    void verliere();
    void raeumeAuf();
    void schalteMenueAufSpielende();
    bool ladeHintergrund(const std::string& bitmap);

    Rechteck taxiRechteck() const { return rechteckAus(a_.taxi, TaxiBreite, TaxiHoehe); }
    Rechteck padRechteck(int n) const { return rechteckAus(a_.pad(n), PadBreite, PadHoehe); }

    Umgebung* umgebung_;
    Spielzustand z_;
    Anzeige a_;
    std::shared_ptr<Levelquelle> level_; // the level last loaded
};

} // namespace quorvel
