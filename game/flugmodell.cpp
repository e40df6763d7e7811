// The flight model: friction, gravity, the move by the rounded speeds, and the thrust keys.
#include "flugmodell.h"

#include "physik.h"
#include "runden.h"

namespace quorvel {

void fliege(Flugdaten f)
{
    if (f.geschwX > 0)
        f.geschwX = plus(f.geschwX, -Reibung);
    if (f.geschwX < 0)
        f.geschwX = plus(f.geschwX, Reibung);
    if (f.geschwY > 0)
        f.geschwY = plus(f.geschwY, -Reibung);
    if (!f.gelandet)
        f.geschwY = plus(f.geschwY, Schwerkraft);
    f.taxi.left = addiere(f.taxi.left, rundeGerade(f.geschwX));
    f.taxi.top = addiere(f.taxi.top, rundeGerade(f.geschwY));
}

void gibSchub(Flugdaten f, bool links, bool rechts, bool hoch)
{
    if (links)
        f.geschwX = plus(f.geschwX, -Schub);
    if (rechts)
        f.geschwX = plus(f.geschwX, Schub);
    if (hoch) {
        f.gelandet = false;
        f.geschwY = plus(f.geschwY, -Schub);
    }
}

} // namespace quorvel
