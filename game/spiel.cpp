// The game's shared routines: a crash, the loss, and the reset after every game.
#include "spiel.h"

#include "physik.h"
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

Spiel::Weiter Spiel::stuerzeAb()
{
    z_.leben -= 1;
    a_.lebenText = lebenText(z_.leben);
    umgebung_->spieleKlang(Klang::Absturz);
    a_.taxiBild = TaxiBild::Expl;
    umgebung_->zeigeExplosion();
    umgebung_->friere(FrostMillisekunden);
    a_.taxiBild = TaxiBild::Taxi;
    a_.taxi = TaxiStart;
    z_.geschwX = 0;
    z_.geschwY = 0;
    if (z_.leben <= 0) {
        verliere();
        return Weiter::Nein;
    }
    return Weiter::Ja;
}

void Spiel::verliere()
{
    a_.timerAn = false;
    umgebung_->zeigeMeldung(std::string(VerlorenText));
    raeumeAuf();
    schalteMenueAufSpielende();
}

// Every end of a game leaves only "Level laden" to choose, so that no tick can
// run on the reset playfield.
void Spiel::schalteMenueAufSpielende()
{
    a_.menue.schalte(Befehl::Spielabbrechen, false);
    a_.menue.schalte(Befehl::Levelladen, true);
    a_.menue.schalte(Befehl::Pause, false);
    a_.menue.schalte(Befehl::Fortsetzen, false);
    a_.pauseSichtbar = false;
}

// The reset after every game: the playfield empty, the pads parked, the taxi at its start.
void Spiel::raeumeAuf()
{
    a_.timerAn = false;
    a_.hintergrund.reset();
    z_.ziel = ErstesPad;
    for (Punkt& pad : a_.pads)
        pad = PadParkplatz;
    a_.taxi = TaxiStart;
    z_.geschwX = 0;
    z_.geschwY = 0;
    a_.markerBild = MarkerBild::Alien;
    z_.takte = 0;
    z_.dauer = 0;
    z_.geld = 0;
    // A new game starts in flight and without a passenger, whatever the last one left.
    z_.gelandet = false;
    z_.unterwegs = false;
}

} // namespace quorvel
