// One tick of the game timer: trip clock, contacts, speed text, obstacles, flight and keys.
#include "spiel.h"

#include "runden.h"
#include "texte.h"

#include <cassert>

namespace quorvel {
namespace {

// Every speed update forms its sum in extended precision and stores a double.
double plus(double geschw, long double schritt)
{
    return static_cast<double>(static_cast<long double>(geschw) + schritt);
}

} // namespace

void Spiel::Timer1Timer()
{
    if (!a_.timer1)
        return;
    assert(levelIni_ && "a game runs only on a loaded level");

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
        // The foot reaches 3 pixels below the taxi.
        const Rechteck fuss = rechteckAus(a_.taxi, TaxiBreite, TaxiHoehe + 3);
        if (!Ueberlappen(fuss, padRechteck(n)) || !(z_.GeschwY > 0))
            continue;
        if (z_.GeschwY > 3.0 || z_.GeschwX > 4.0 || z_.GeschwX < -4.0) {
            Absturz();
            return Weiter::Nein;
        }
        if (!z_.Gelandet)
            umgebung_.spieleSound(4);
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
    const std::shared_ptr<const LevelInhalt> inhalt = levelIni_->inhalt();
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
    if (z_.GeschwX > 0)
        z_.GeschwX = plus(z_.GeschwX, -0.1L);
    if (z_.GeschwX < 0)
        z_.GeschwX = plus(z_.GeschwX, 0.1L);
    if (z_.GeschwY > 0)
        z_.GeschwY = plus(z_.GeschwY, -0.1L);
    if (!z_.Gelandet)
        z_.GeschwY = plus(z_.GeschwY, 0.2L);
    a_.taxi.left = addiere(a_.taxi.left, rundeGerade(z_.GeschwX));
    a_.taxi.top = addiere(a_.taxi.top, rundeGerade(z_.GeschwY));
}

void Spiel::schubtasten()
{
    if (umgebung_.gedrueckt(Pfeil::Links))
        z_.GeschwX = plus(z_.GeschwX, -0.4L);
    if (umgebung_.gedrueckt(Pfeil::Rechts))
        z_.GeschwX = plus(z_.GeschwX, 0.4L);
    if (umgebung_.gedrueckt(Pfeil::Hoch)) {
        z_.Gelandet = false;
        z_.GeschwY = plus(z_.GeschwY, -0.4L);
    }
}

} // namespace quorvel
