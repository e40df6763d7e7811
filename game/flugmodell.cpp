// The flight model: every speed update sums in extended precision and stores a double.
#include "flugmodell.h"

#include "runden.h"

namespace quorvel {
namespace {

double plus(double geschw, long double schritt)
{
    return static_cast<double>(static_cast<long double>(geschw) + schritt);
}

} // namespace

void fliege(Flugdaten f)
{
    if (f.geschwX > 0)
        f.geschwX = plus(f.geschwX, -0.1L);
    if (f.geschwX < 0)
        f.geschwX = plus(f.geschwX, 0.1L);
    if (f.geschwY > 0)
        f.geschwY = plus(f.geschwY, -0.1L);
    if (!f.gelandet)
        f.geschwY = plus(f.geschwY, 0.2L);
    f.taxi.left = addiere(f.taxi.left, rundeGerade(f.geschwX));
    f.taxi.top = addiere(f.taxi.top, rundeGerade(f.geschwY));
}

void gibSchub(Flugdaten f, bool links, bool rechts, bool hoch)
{
    if (links)
        f.geschwX = plus(f.geschwX, -0.4L);
    if (rechts)
        f.geschwX = plus(f.geschwX, 0.4L);
    if (hoch) {
        f.gelandet = false;
        f.geschwY = plus(f.geschwY, -0.4L);
    }
}

} // namespace quorvel
