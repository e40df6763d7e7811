// The flight recorder: sits between the rules and their world and records the game from "Spiel starten" to its end.
#include "flugschreiber.h"

#include "sha256.h"

#include <cassert>
#include <filesystem>

namespace quorvel::rekorde {

Flugschreiber::Flugschreiber(Umgebung& welt)
    : welt_(welt)
{
}

void Flugschreiber::verfolge(const Spiel& spiel)
{
    assert(!spiel_ && "a recorder follows one game");
    spiel_ = &spiel;
}

std::shared_ptr<Levelquelle> Flugschreiber::oeffneLevel(const std::string& pfad)
{
    std::shared_ptr<Levelquelle> quelle = welt_.oeffneLevel(pfad);
    // When the level can't be opened, the requested path is kept, so levelPfad_ also names a level
    // that failed to load.
    levelPfad_ = quelle ? quelle->pfad() : pfad;
    return quelle;
}

bool Flugschreiber::gedrueckt(Pfeil pfeil)
{
    const bool an = welt_.gedrueckt(pfeil);
    if (imTakt_)
        gelesen_.setze(pfeil, an);
    return an;
}

void Flugschreiber::zeigeGewinnfenster()
{
    // The rules show the win window before they clear the playfield: Geld is still the game's.
    if (imTakt_)
        gewinn_ = spiel_->zustand().geld;
    welt_.zeigeGewinnfenster();
}

bool Flugschreiber::spielVorbei() const
{
    // A stopped timer is not enough: the game counts as over only once the menu offers Levelladen
    // again.
    return !spiel_->anzeige().timerAn && spiel_->anzeige().menue.an(Befehl::Levelladen);
}

void Flugschreiber::nachBefehl(Befehl befehl)
{
    assert(spiel_ && "verfolge() names the game first");
    // Runs after the command, so a running timer shows that the start took effect. geld_ is set
    // here so that a game broken off before its first tick still has an amount to report.
    if (befehl == Befehl::Spielstarten && !flug_ && aufnahme_ && spiel_->anzeige().timerAn &&
        skript::istLadepfad(levelPfad_)) {
        Flug flug;
        flug.levelPfad = levelPfad_;
        flug.kopf.level = std::filesystem::path(levelPfad_).filename().string();
        flug.kopf.sha256 = sha256VonDatei(levelPfad_).value_or("");
        flug_ = std::move(flug);
        geld_ = spiel_->zustand().geld;
    } else if (befehl == Befehl::Spielabbrechen && flug_ && spielVorbei()) {
        beendeFlug({Ausgang::Abgebrochen, geld_, flug_->takte()});
    }
}

void Flugschreiber::vorTakt()
{
    assert(spiel_ && "verfolge() names the game first");
    // Latched before the tick because the tick itself may stop the timer; nachTakt() must still
    // count that last tick.
    imTakt_ = flug_ && spiel_->anzeige().timerAn;
    gelesen_ = {};
    gewinn_.reset();
}

void Flugschreiber::nachTakt()
{
    // Clearing the flag keeps keys asked for between ticks out of the record.
    if (!std::exchange(imTakt_, false))
        return;
    flug_->fuegeTaktHinzu(gelesen_);
    // The win is tested first, as a won game may also look over by now. geld_ is renewed only
    // while the game goes on, so a loss reports the Geld from before the losing tick.
    if (gewinn_)
        beendeFlug({Ausgang::Gewonnen, *gewinn_, flug_->takte()});
    else if (spielVorbei())
        beendeFlug({Ausgang::Verloren, geld_, flug_->takte()});
    else
        geld_ = spiel_->zustand().geld;
}

void Flugschreiber::brichAb()
{
    if (flug_)
        beendeFlug({Ausgang::Abgebrochen, geld_, flug_->takte()});
}

void Flugschreiber::beendeFlug(Ergebnis ergebnis)
{
    assert(flug_);
    flug_->kopf.ergebnis = ergebnis;
    fertig_ = std::move(flug_);
    // A moved-from optional still holds a value; without the reset nachBefehl() would never start
    // another recording.
    flug_.reset();
}

std::optional<Flug> Flugschreiber::nimmFertigenFlug()
{
    std::optional<Flug> flug = std::move(fertig_);
    fertig_.reset();
    return flug;
}

} // namespace quorvel::rekorde
