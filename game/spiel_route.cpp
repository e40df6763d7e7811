// The route: four passengers from pads 2, 3, 4, 5 to pads 9, 8, 7, 6, with fares, lamps and marker.
#include "spiel.h"

#include "texte.h"

#include <cassert>

namespace quorvel {
namespace {

int naechstesZiel(int pad)
{
    switch (pad) {
    case 2: return 9;
    case 9: return 3;
    case 3: return 8;
    case 8: return 4;
    case 4: return 7;
    case 7: return 5;
    case 5: return 6;
    default: assert(false && "pad 6 ends the route"); return 2;
    }
}

bool istAbholpad(int pad) { return pad >= 2 && pad <= 5; }

} // namespace

Spiel::Weiter Spiel::routenschritt(int pad)
{
    if (pad == 6) {
        gewonnen();
        return Weiter::Nein;
    }
    z_.Ziel = naechstesZiel(pad);
    if (istAbholpad(z_.Ziel)) {
        // A delivery. A trip shorter than a second pays like a one-second trip.
        z_.Unterwegs = false;
        z_.Geld = addiere(z_.Geld, 200 / (z_.Dauer == 0 ? 1 : z_.Dauer));
        a_.label5 = geldText(z_.Geld);
        z_.Dauer = 0;
        z_.Takte = 0;
        a_.markerBild = MarkerBild::Alien;
    } else {
        a_.markerBild = MarkerBild::Ziel;
        z_.Unterwegs = true;
    }
    const LampenFarbe lampe = lampeFuerPad(pad);
    a_.lampen[static_cast<std::size_t>(lampe.lampe)] = lampe.farbe;
    a_.marker = {addiere(a_.pad(z_.Ziel).left, 15), addiere(a_.pad(z_.Ziel).top, -20)};
    return Weiter::Ja;
}

void Spiel::gewonnen()
{
    umgebung_->spieleSound(2);
    a_.timer1 = false;
    umgebung_->zeigeGewinnfenster();
    schalteMenueAufSpielende();
    LevelNeu();
}

} // namespace quorvel
