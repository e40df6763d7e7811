// The menu commands of the game: load a level, start, pause, resume, abort, quit.
#include "spiel.h"

#include "texte.h"
#include "level/bildpfad.h"

#include <filesystem>

namespace quorvel {
namespace {

// When the system can't make the path absolute, the path comes back as given, so a failure here is
// not reported to the caller.
std::string absolut(const std::string& pfad)
{
    std::error_code fehler;
    const std::filesystem::path p = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : p.string();
}

} // namespace

void Spiel::Levelladen1Click()
{
    if (!a_.menue.levelladen)
        return;
    const std::optional<std::string> gewaehlt = umgebung_.waehleLevel();
    if (!gewaehlt)
        return;
    // Made absolute so that the level is still found if the working directory changes later.
    levelIni_ = std::make_unique<LevelDatei>(absolut(*gewaehlt));
    const std::shared_ptr<const LevelInhalt> inhalt = levelIni_->inhalt();
    a_.pads = inhalt->pads;
    // The menu switches only at the end of this method, so after a failed picture "Level laden" is
    // still enabled.
    if (!ladeHintergrund(levelIni_->pfad(), inhalt->bitmap))
        return; // the load stops here; the player can load again
    z_.AnzahlKollision = inhalt->anzahl;
    z_.Leben = 3;
    // The first entry of the route: a passenger boards on pad 2, and the marker below is placed
    // there too.
    z_.Ziel = 2;
    // The status bar starts the new game afresh.
    a_.label1 = lebenText(z_.Leben);
    a_.label4 = dauerText(0);
    a_.label5 = geldText(0);
    a_.lampen.fill(std::nullopt);
    // With pad 2 at (100, 300) the marker stands at (105, 280), just above the pad.
    a_.marker = {addiere(a_.pad(2).left, 5), addiere(a_.pad(2).top, -20)};
    a_.menue.levelladen = false;
    a_.menue.spielstarten = true;
}

// False only when an existing picture can't be loaded, after the error box has closed. A level
// without a picture name succeeds.
bool Spiel::ladeHintergrund(const std::string& levelPfad, const std::string& bitmap)
{
    if (bitmap.empty())
        return true;
    const std::string pfad = bildPfad(levelPfad, bitmap);
    if (!istDatei(pfad))
        return true; // no such picture: the playfield keeps what it shows
    BildErgebnis ergebnis = umgebung_.ladeBild(pfad);
    if (!ergebnis.bild) {
        umgebung_.zeigeFehler(fehlerboxText(ergebnis.fehler));
        return false;
    }
    a_.hintergrund = std::move(ergebnis.bild);
    return true;
}

void Spiel::Spielstarten1Click()
{
    if (!a_.menue.spielstarten)
        return;
    a_.menue.spielabbrechen = true;
    a_.menue.spielstarten = false;
    a_.timer1 = true;
    a_.menue.pause = true;
}

// Pause and resume set the same four fields to opposite values, so one of the two commands is
// enabled while the other is not.
void Spiel::Pause1Click()
{
    if (!a_.menue.pause)
        return;
    a_.menue.pause = false;
    a_.menue.fortsetzen = true;
    a_.timer1 = false;
    a_.pauseSichtbar = true;
}

void Spiel::Fortsetzen1Click()
{
    if (!a_.menue.fortsetzen)
        return;
    a_.menue.pause = true;
    a_.menue.fortsetzen = false;
    a_.timer1 = true;
    a_.pauseSichtbar = false;
}

void Spiel::Spielabbrechen1Click()
{
    if (!a_.menue.spielabbrechen)
        return;
    LevelNeu();
    schalteMenueAufSpielende();
}

void Spiel::Beenden1Click()
{
    umgebung_.beende();
}

} // namespace quorvel
