// One tick of the game timer: trip clock, contacts, speed text, obstacles, flight and keys.
#include "spiel.h"

#include "flugmodell.h"
#include "physik.h"
#include "texte.h"

#include <cassert>

namespace quorvel {

void Spiel::tick()
{
    if (!a_.timerAn)
        return;
    assert(level_ && "a game runs only on a loaded level");

    zaehleTripUhr();
    if (!Ueberlappen(Spielfeld, taxiRechteck())) {
        stuerzeAb();
        return;
    }
    if (pruefePads() == Weiter::Nein)
        return;
    a_.geschwindigkeitText = geschwindigkeitText(z_.geschwX, z_.geschwY);
    if (pruefeHindernisse() == Weiter::Nein)
        return;
    fliegeSchritt();
    leseSchubtasten();
}

void Spiel::zaehleTripUhr()
{
    if (!z_.unterwegs)
        return;
    z_.takte = addiere(z_.takte, 1);
    if (z_.takte % TakteProSekunde == 0) {
        z_.dauer = addiere(z_.dauer, 1);
        a_.dauerText = dauerText(z_.dauer);
    }
}

Spiel::Weiter Spiel::pruefePads()
{
    for (int n = ErstesPad; n <= LetztesPad; ++n) {
        if (!Ueberlappen(fussRechteck(a_.taxi), padRechteck(n)) || !(z_.geschwY > 0))
            continue;
        if (zuHartFuerLandung(z_.geschwX, z_.geschwY)) {
            stuerzeAb();
            return Weiter::Nein;
        }
        if (!z_.gelandet)
            umgebung_->spieleKlang(Klang::Landung);
        z_.gelandet = true;
        z_.geschwX = 0;
        z_.geschwY = 0;
        // A pad counts only when it is the target.
        if (n == z_.ziel && halteAn(n) == Weiter::Nein)
            return Weiter::Nein;
    }
    return Weiter::Ja;
}

Spiel::Weiter Spiel::pruefeHindernisse()
{
    // Indices that the level doesn't name are the point (0, 0, 0, 0). A run of
    // them acts like one: after a crash on it the taxi is back at its start,
    // which the point never touches, so the tick needn't walk every index.
    static constexpr Rechteck punkt{};
    const std::shared_ptr<const LevelInhalt> inhalt = level_->inhalt();
    const std::int64_t letzter = z_.hoechsterHindernisIndex;
    std::int64_t naechster = 0;
    for (const Hindernis& h : inhalt->hindernisse) {
        if (h.index > letzter)
            break;
        if (h.index > naechster && pruefeHindernis(punkt) == Weiter::Nein)
            return Weiter::Nein;
        if (pruefeHindernis(h.rechteck) == Weiter::Nein)
            return Weiter::Nein;
        naechster = std::int64_t{h.index} + 1;
    }
    if (naechster <= letzter)
        return pruefeHindernis(punkt);
    return Weiter::Ja;
}

Spiel::Weiter Spiel::pruefeHindernis(const Rechteck& hindernis)
{
    if (Ueberlappen(taxiRechteck(), hindernis) && !z_.gelandet)
        return stuerzeAb();
    return Weiter::Ja;
}

void Spiel::fliegeSchritt()
{
    fliege({z_.geschwX, z_.geschwY, z_.gelandet, a_.taxi});
}

void Spiel::leseSchubtasten()
{
    const bool links = umgebung_->gedrueckt(Pfeil::Links);
    const bool rechts = umgebung_->gedrueckt(Pfeil::Rechts);
    const bool hoch = umgebung_->gedrueckt(Pfeil::Hoch);
    gibSchub({z_.geschwX, z_.geschwY, z_.gelandet, a_.taxi}, links, rechts, hoch);
}

} // namespace quorvel
