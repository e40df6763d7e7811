// A counted landing on the target pad: a passenger boards or is delivered, with fare, lamp and marker; pad 6 wins.
#include "spiel.h"

#include "route.h"
#include "texte.h"

namespace quorvel {

Spiel::Weiter Spiel::halteAn(int pad)
{
    if (pad == LetzterHalt) {
        gewinne();
        return Weiter::Nein;
    }
    const Halt& halt = haltAuf(pad);
    z_.ziel = halt.naechstes;
    if (halt.einstieg) {
        a_.markerBild = MarkerBild::Ziel;
        z_.unterwegs = true;
    } else {
        // A delivery. A trip shorter than a second pays like a one-second trip.
        z_.unterwegs = false;
        z_.geld = addiere(z_.geld, Fahrpreis / (z_.dauer == 0 ? 1 : z_.dauer));
        a_.geldText = geldText(z_.geld);
        z_.dauer = 0;
        z_.takte = 0;
        a_.markerBild = MarkerBild::Alien;
    }
    a_.lampen[static_cast<std::size_t>(halt.lampe)] = halt.farbe;
    a_.marker = {addiere(a_.pad(z_.ziel).left, 15), addiere(a_.pad(z_.ziel).top, -20)};
    return Weiter::Ja;
}

void Spiel::gewinne()
{
    umgebung_->spieleKlang(Klang::Sieg);
    a_.timerAn = false;
    umgebung_->zeigeGewinnfenster();
    schalteMenueAufSpielende();
    raeumeAuf();
}

} // namespace quorvel
