// The game's shared routines: a crash, the loss, and the reset after every game.
#include "spiel.h"

#include "texte.h"

namespace quorvel {

Spiel::Spiel(Umgebung& umgebung)
    : umgebung_(&umgebung)
{
}

Spiel::Spiel(const Spiel& vorlage, Umgebung& umgebung)
    : umgebung_(&umgebung)
    , z_(vorlage.z_)
    , a_(vorlage.a_)
    , level_(vorlage.level_)
{
}

Spiel::Weiter Spiel::Absturz()
{
    z_.Leben -= 1;
    a_.label1 = lebenText(z_.Leben);
    umgebung_->spieleSound(1);
    a_.taxiBild = TaxiBild::Expl;
    umgebung_->zeigeExplosion();
    umgebung_->friere(2000);
    a_.taxiBild = TaxiBild::Taxi;
    a_.taxi = TaxiStart;
    z_.GeschwX = 0;
    z_.GeschwY = 0;
    if (z_.Leben <= 0) {
        verloren();
        return Weiter::Nein;
    }
    return Weiter::Ja;
}

void Spiel::verloren()
{
    a_.timer1 = false;
    umgebung_->zeigeMeldung("Verloren!");
    LevelNeu();
    schalteMenueAufSpielende();
}

// Every end of a game leaves only "Level laden" to choose, so that no tick can
// run on the reset playfield.
void Spiel::schalteMenueAufSpielende()
{
    a_.menue.spielabbrechen = false;
    a_.menue.levelladen = true;
    a_.menue.pause = false;
    a_.menue.fortsetzen = false;
    a_.pauseSichtbar = false;
}

void Spiel::LevelNeu()
{
    a_.timer1 = false;
    a_.hintergrund.reset();
    z_.Ziel = 2;
    for (Punkt& pad : a_.pads)
        pad = PadParkplatz;
    a_.taxi = TaxiStart;
    z_.GeschwX = 0;
    z_.GeschwY = 0;
    a_.markerBild = MarkerBild::Alien;
    z_.Takte = 0;
    z_.Dauer = 0;
    z_.Geld = 0;
    // A new game starts in flight and without a passenger, whatever the last one left.
    z_.Gelandet = false;
    z_.Unterwegs = false;
}

} // namespace quorvel
