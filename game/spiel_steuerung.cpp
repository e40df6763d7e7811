// The menu commands of the game: load a level, start, pause, resume, abort, quit.
#include "spiel.h"

#include "texte.h"

#include <cassert>

namespace quorvel {

void Spiel::fuehreAus(Befehl befehl)
{
    if (!a_.menue.an(befehl))
        return;
    switch (befehl) {
    case Befehl::Levelladen: ladeLevel(); return;
    case Befehl::Spielstarten: starteSpiel(); return;
    case Befehl::Spielabbrechen: brichSpielAb(); return;
    case Befehl::Pause: pausiere(); return;
    case Befehl::Fortsetzen: setzeFort(); return;
    case Befehl::Beenden: beende(); return;
    case Befehl::Ueber: break;
    }
    assert(false && "the window answers this command itself");
}

void Spiel::ladeLevel()
{
    if (!a_.menue.an(Befehl::Levelladen))
        return;
    const std::optional<std::string> gewaehlt = umgebung_->waehleLevel();
    if (!gewaehlt)
        return;
    level_ = umgebung_->oeffneLevel(*gewaehlt);
    const std::shared_ptr<const LevelInhalt> inhalt = level_->inhalt();
    a_.pads = inhalt->pads;
    if (!ladeHintergrund(inhalt->bitmap))
        return; // the load stops here; the player can load again
    z_.hoechsterHindernisIndex = inhalt->anzahl;
    z_.leben = StartLeben;
    z_.ziel = ErstesPad;
    // The status bar starts the new game afresh.
    a_.lebenText = lebenText(z_.leben);
    a_.dauerText = dauerText(0);
    a_.geldText = geldText(0);
    a_.lampen.fill(std::nullopt);
    a_.marker = {addiere(a_.pad(ErstesPad).left, 5), addiere(a_.pad(ErstesPad).top, -20)};
    a_.menue.schalte(Befehl::Levelladen, false);
    a_.menue.schalte(Befehl::Spielstarten, true);
}

bool Spiel::ladeHintergrund(const std::string& bitmap)
{
    if (bitmap.empty())
        return true;
    BildErgebnis ergebnis = umgebung_->ladeHintergrund(level_->pfad(), bitmap);
    if (!ergebnis.fehler.empty()) {
        umgebung_->zeigeFehler(fehlerboxText(ergebnis.fehler));
        return false;
    }
    if (ergebnis.bild) // no such picture: the playfield keeps what it shows
        a_.hintergrund = std::move(ergebnis.bild);
    return true;
}

void Spiel::starteSpiel()
{
    if (!a_.menue.an(Befehl::Spielstarten))
        return;
    a_.menue.schalte(Befehl::Spielabbrechen, true);
    a_.menue.schalte(Befehl::Spielstarten, false);
    a_.timerAn = true;
    a_.menue.schalte(Befehl::Pause, true);
}

void Spiel::pausiere()
{
    if (!a_.menue.an(Befehl::Pause))
        return;
    a_.menue.schalte(Befehl::Pause, false);
    a_.menue.schalte(Befehl::Fortsetzen, true);
    a_.timerAn = false;
    a_.pauseSichtbar = true;
}

void Spiel::setzeFort()
{
    if (!a_.menue.an(Befehl::Fortsetzen))
        return;
    a_.menue.schalte(Befehl::Pause, true);
    a_.menue.schalte(Befehl::Fortsetzen, false);
    a_.timerAn = true;
    a_.pauseSichtbar = false;
}

void Spiel::brichSpielAb()
{
    if (!a_.menue.an(Befehl::Spielabbrechen))
        return;
    raeumeAuf();
    schalteMenueAufSpielende();
}

void Spiel::beende()
{
    umgebung_->beende();
}

} // namespace quorvel
