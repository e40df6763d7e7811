// The arrow keys as the rules ask for them: held now, or pressed since the last question; a gamepad's direction counts as its key.
#pragma once

#include "game/umgebung.h"

#include <array>

namespace quorvel::sitzung {

// A key counts from its press until its release and, once pressed, until the next question about
// it even if it was released meanwhile. A gamepad's direction counts as that arrow key, held while
// either holds it, and its press counts once even if let go before the next question.
class Tastenstand {
public:
    // A key of the keyboard pressed (gehalten) or let go; the window leaves out key repeats.
    void setze(Pfeil pfeil, bool gehalten);
    void setzeGamepad(Pfeil pfeil, bool gehalten);
    // The focus lost: every key counts as released.
    void allesLoslassen() { tasten_.fill({}); }
    // Held now or pressed since the last call for this key.
    bool gedrueckt(Pfeil pfeil);

private:
    struct Taste {
        bool gehalten = false;
        bool gemerkt = false; // pressed since the last question
        bool gamepad = false; // held on a gamepad
    };
    std::array<Taste, AnzahlPfeile> tasten_{};
};

} // namespace quorvel::sitzung
