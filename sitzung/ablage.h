// The games that ended and are not yet written: taken from the recorder at once, written a moment later (SpeicherVerzug).
#pragma once

#include "game/anzeige.h"
#include "game/befehle.h"
#include "rekorde/flug.h"
#include "rekorde/flugbuch.h"

#include <vector>

namespace quorvel::rekorde {
class Flugschreiber;
}

namespace quorvel::sitzung {

class Ablage {
public:
    // The game the recorder finished, if any, kept: true when one came (the window then writes
    // them SpeicherVerzug milliseconds later, so that it shows the game's end first).
    bool nimm(rekorde::Flugschreiber& schreiber);
    bool hatAusstehende() const { return !ausstehend_.empty(); }
    // Writes them, in the order they ended: how each went.
    std::vector<rekorde::Flugbuch::Speicherung> speichere(rekorde::Flugbuch& buch);

    // A game started now that can't be recorded: its level's path can stand in no script (a line
    // break in it, a blank at its ends).
    static bool nichtAufzeichenbar(Befehl befehl, const rekorde::Flugschreiber& schreiber, const Anzeige& anzeige);

private:
    std::vector<rekorde::Flug> ausstehend_;
};

} // namespace quorvel::sitzung
