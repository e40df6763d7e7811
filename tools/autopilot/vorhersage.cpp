// The taxi's flight, replayed ahead of the game to see whether a choice of keys ends in a crash.
#include "vorhersage.h"

#include "game/flugmodell.h"

namespace quorvel::autopilot {
namespace {

// sicher flies a copy of the flight, with the chosen keys in the first tick and bremse's keys from
// then on. Each round hands the same state back to takt, until a crash, a landing or the end of
// the ticks decides.
Rechteck groesser(const Rechteck& r, int rand)
{
    return {r.left - rand, r.top - rand, r.right + rand, r.bottom + rand};
}

} // namespace

Ausgang takt(Flug& f, const Tasten& tasten, const Gelaende& g)
{
    const Rechteck taxi = rechteckAus(f.taxi, TaxiBreite, TaxiHoehe);
    if (!Ueberlappen(Spielfeld, taxi))
        return Ausgang::Absturz;
    const Rechteck fuss = fussRechteck(f.taxi);
    for (const Punkt& pad : g.pads) {
        // A pad counts only while geschwY is above 0; at rest or rising, the taxi goes on to the
        // obstacle test.
        if (!Ueberlappen(fuss, rechteckAus(pad, PadBreite, PadHoehe)) || !(f.geschwY > 0))
            continue;
        if (zuHartFuerLandung(f.geschwX, f.geschwY))
            return Ausgang::Absturz;
        return Ausgang::Gelandet;
    }
    if (!f.gelandet)
        for (const Rechteck& h : g.hindernisse)
            if (Ueberlappen(taxi, groesser(h, g.rand)))
                return Ausgang::Absturz;
    fliege({f.geschwX, f.geschwY, f.gelandet, f.taxi});
    // Keys come last, so they can't affect this tick's contact tests or flight step.
    gibSchub({f.geschwX, f.geschwY, f.gelandet, f.taxi}, tasten.links, tasten.rechts, tasten.hoch);
    return Ausgang::Fliegt;
}

Tasten bremse(const Flug& f)
{
    Tasten t;
    // Between -0.25 and 0.25 neither side key is held: 0.3 holds links, 0.1 nothing.
    t.links = f.geschwX > 0.25;
    t.rechts = f.geschwX < -0.25;
    t.hoch = !f.gelandet && f.geschwY > 0;
    return t;
}

bool sicher(const Flug& flug, const Tasten& tasten, const Gelaende& g, int takte)
{
    Flug f = flug;
    Tasten t = tasten;
    for (int i = 0; i < takte; ++i) {
        switch (takt(f, t, g)) {
        case Ausgang::Absturz: return false;
        case Ausgang::Gelandet: return true;
        case Ausgang::Fliegt: break;
        }
        t = bremse(f);
    }
    return true;
}

} // namespace quorvel::autopilot
