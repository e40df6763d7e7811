// The ghost in the main window: "Extras → Geist" flies the level's fastest win as a half-transparent taxi beside the player's.
#pragma once

#include "spielablauf.h"

#include "sitzung/geistlauf.h"

#include <QObject>


namespace quorvel::ui {

// Its settings: whether the ghost flies the best (false), and whether it flies the autopilot's
// par flight on a level without a best (false).
namespace schluessel {
inline constexpr char Geist[] = "rekorde/geist";
inline constexpr char GeistAutopilot[] = "rekorde/geistAutopilot";
} // namespace schluessel

class Aufnahme;
class Extrasmenue;
class Spielansicht;

// Off by default; switched on, it flies from the next "Spiel starten" of a level with a
// recorded win, one tick with every tick of the player's game, until its flight or the
// player's game ends. It never touches the player's game. "Geist: Autopilot", also off by
// default, lets it fly the level's par flight instead while the player has no win there yet:
// a race against the machine.
class Geistflug final : public QObject, public Spielablauf::Beobachter {
public:
    // The par flight's script of a level (its SHA-256, its file), when one is known.
    using Parskript = sitzung::Geistlauf::Parskript;

    // Adds "Geist" and "Geist: Autopilot" to the Extras menu, on or off as the settings say.
    Geistflug(Spielablauf& ablauf, Aufnahme& aufnahme, Spielansicht& ansicht, Extrasmenue& menue, Parskript par);
    ~Geistflug() override;

    void nachBefehl(Befehl befehl) override;
    void nachTakt(bool lief) override;

    void setzeGeist(bool an);
    bool geistAn() const { return lauf_.geistAn(); }
    void setzeAutopilot(bool an);
    bool autopilotAn() const { return lauf_.autopilotAn(); }
    // Whether the ghost flying now flies the par flight.
    bool fliegtPar() const { return lauf_.fliegtPar(); }
    const rekorde::Geist* geist() const { return lauf_.geist(); }

private:
    void zeige();

    Spielablauf& ablauf_;
    Aufnahme& aufnahme_;
    Spielansicht& ansicht_;
    sitzung::Geistlauf lauf_; // the ghost itself, as the page has it
};

} // namespace quorvel::ui
