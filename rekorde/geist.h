// The ghost: a personal best flown again beside the player's game, from its own copy of the game fed by the script.
#pragma once

#include "skriptfolge.h"

#include "game/spiel.h"
#include "skript/stillewelt.h"

#include <memory>
#include <string>

namespace quorvel::rekorde {

// A game of its own, out of sight, on the player's level file; it plays the recorded flight's
// ticks from its "start" on, one with every tick of the player's game, and never touches the
// player's game. It is gone when its flight ends: its game is over or its script has no more
// ticks; a menu command of the script other than "pause" and "resume" ends it too.
class Geist {
public:
    // The ghost of the flight in folge on the level at levelPfad (of the same SHA-256 as the
    // recorded one); it stands at the start, ready for the first tick. Gone at once when the
    // level doesn't load or the script starts no game.
    Geist(Skriptfolge folge, const std::string& levelPfad);
    Geist(const Geist&) = delete;
    Geist& operator=(const Geist&) = delete;

    // The ghost's next tick.
    void schritt();

    bool fliegt() const { return fliegt_; }
    // Where its taxi is and what it shows; meaningful while it flies.
    Punkt taxi() const { return spiel_.anzeige().taxi; }
    TaxiBild bild() const { return spiel_.anzeige().taxiBild; }

private:
    Skriptfolge folge_;
    skript::StilleWelt welt_;
    Spiel spiel_{welt_};
    bool fliegt_ = false;
};

} // namespace quorvel::rekorde
