// One tick of the game timer: trip clock, contacts, speed text, obstacles, flight and keys.
#include "spiel.h"

#include "flugmodell.h"
#include "texte.h"

#include <cassert>

namespace quorvel {

void Spiel::Timer1Timer()
{
    if (!a_.timer1)
        return;
    assert(level_ && "a game runs only on a loaded level");

    tripUhr();
    if (!Ueberlappen(Spielfeld, taxiRechteck())) {
        Absturz();
        return;
    }
    if (padKontakte() == Weiter::Nein)
        return;
    a_.label2 = geschwindigkeitText(z_.GeschwX, z_.GeschwY);
    if (hindernisse() == Weiter::Nein)
        return;
    flugschritt();
    schubtasten();
}

void Spiel::tripUhr()
{
    if (!z_.Unterwegs)
        return;
    z_.Takte = addiere(z_.Takte, 1);
    if (z_.Takte % 20 == 0) {
        z_.Dauer = addiere(z_.Dauer, 1);
        a_.label4 = dauerText(z_.Dauer);
    }
}

Spiel::Weiter Spiel::padKontakte()
{
    for (int n = ErstesPad; n <= LetztesPad; ++n) {
        if (!Ueberlappen(fussRechteck(a_.taxi), padRechteck(n)) || !(z_.GeschwY > 0))
            continue;
        if (zuHartFuerLandung(z_.GeschwX, z_.GeschwY)) {
            Absturz();
            return Weiter::Nein;
        }
        if (!z_.Gelandet)
            umgebung_->spieleSound(4);
        z_.Gelandet = true;
        z_.GeschwX = 0;
        z_.GeschwY = 0;
        // A pad counts only when it is the target.
        if (n == z_.Ziel && routenschritt(n) == Weiter::Nein)
            return Weiter::Nein;
    }
    return Weiter::Ja;
}

Spiel::Weiter Spiel::hindernisse()
{
    // Indices that the file doesn't name are the point (0, 0, 0, 0). A run of
    // them acts like one: after a crash on it the taxi is back at its start,
    // which the point never touches, so the tick needn't walk every index.
    static constexpr Rechteck punkt{};
    const std::shared_ptr<const LevelInhalt> inhalt = level_->inhalt();
    const std::int64_t letzter = z_.AnzahlKollision;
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
    if (Ueberlappen(taxiRechteck(), hindernis) && !z_.Gelandet)
        return Absturz();
    return Weiter::Ja;
}

void Spiel::flugschritt()
{
    fliege({z_.GeschwX, z_.GeschwY, z_.Gelandet, a_.taxi});
}

void Spiel::schubtasten()
{
    const bool links = umgebung_->gedrueckt(Pfeil::Links);
    const bool rechts = umgebung_->gedrueckt(Pfeil::Rechts);
    const bool hoch = umgebung_->gedrueckt(Pfeil::Hoch);
    gibSchub({z_.GeschwX, z_.GeschwY, z_.Gelandet, a_.taxi}, links, rechts, hoch);
}

} // namespace quorvel
