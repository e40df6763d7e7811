// The arrow keys as the rules ask for them: held now, or pressed since the last question; a gamepad's direction counts as its key.
#include "tastenstand.h"

namespace quorvel::sitzung {

void Tastenstand::setze(Pfeil pfeil, bool gehalten)
{
    Taste& t = tasten_[pfeilIndex(pfeil)];
    if (gehalten && !t.gehalten)
        t.gemerkt = true;
    t.gehalten = gehalten;
}

void Tastenstand::setzeGamepad(Pfeil pfeil, bool gehalten)
{
    Taste& t = tasten_[pfeilIndex(pfeil)];
    if (gehalten && !t.gamepad)
        t.gemerkt = true;
    t.gamepad = gehalten;
}

bool Tastenstand::gedrueckt(Pfeil pfeil)
{
    Taste& t = tasten_[pfeilIndex(pfeil)];
    const bool ergebnis = t.gehalten || t.gemerkt || t.gamepad;
    t.gemerkt = false;
    return ergebnis;
}

} // namespace quorvel::sitzung
