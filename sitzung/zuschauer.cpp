// Watching a recorded flight: its script's commands and keys fly the game instead of the player's, N times as fast, never recorded.
#include "zuschauer.h"

#include "konstanten.h"

#include "game/physik.h"
#include "rekorde/flugschreiber.h"

#include <cassert>
#include <variant>

namespace quorvel::sitzung {

Zuschauer::Zuschauer(Steuerung& steuerung, bool zurueckZumLevel)
    : steuerung_(steuerung)
    , zurueckZumLevel_(zurueckZumLevel)
{
}

Zuschauer::Start Zuschauer::seheAn(const std::filesystem::path& skript, int tempo)
{
    assert(tempo >= 1 && tempo <= GroesstesTempo);
    std::variant<rekorde::Skriptfolge, rekorde::NichtZeigbar> geprueft = rekorde::pruefeZeigbar(skript);
    if (auto* nicht = std::get_if<rekorde::NichtZeigbar>(&geprueft))
        return {false, std::move(*nicht)};
    if (steuerung_.beschaeftigt())
        return {};

    beende();
    // The level on screen, to come back when the watch ends: one loaded (whether started or not).
    const Menue& menue = steuerung_.anzeige().menue;
    const bool levelGeladen = menue.an(Befehl::Spielstarten) || menue.an(Befehl::Spielabbrechen);
    vorigerLevel_ = levelGeladen && zurueckZumLevel_ ? steuerung_.schreiber().levelPfad() : std::string();
    // The script loads its own level: a game of the player's is broken off (and kept as such),
    // a level loaded but not started is started and broken off unrecorded, so that "Level
    // laden" is open to the script.
    imSchritt_ = true;
    if (menue.an(Befehl::Spielabbrechen))
        steuerung_.fuehreAus(Befehl::Spielabbrechen);
    steuerung_.schreiber().nimmAuf(false);
    if (menue.an(Befehl::Spielstarten)) {
        steuerung_.fuehreAus(Befehl::Spielstarten);
        steuerung_.fuehreAus(Befehl::Spielabbrechen);
    }
    imSchritt_ = false;
    folge_ = std::move(std::get<rekorde::Skriptfolge>(geprueft));
    tasten_ = {};
    skriptPause_ = false;
    tempo_ = tempo;
    guthaben_ = 0;
    return {true, std::nullopt};
}

bool Zuschauer::periodeFaellig(int intervall)
{
    guthaben_ += intervall * tempo_;
    if (guthaben_ < TaktMillisekunden)
        return false;
    guthaben_ -= TaktMillisekunden;
    return true;
}

void Zuschauer::schaueWeiter()
{
    // Not inside a command or tick of the game (a box, the freeze), nor inside itself.
    if (imSchritt_ || !folge_ || steuerung_.beschaeftigt())
        return;
    // A pause that isn't the script's (the game paused when the window lost the focus) holds the watch.
    const Anzeige& a = steuerung_.anzeige();
    if (a.menue.an(Befehl::Fortsetzen) && !skriptPause_)
        return;
    imSchritt_ = true;
    while (folge_) {
        const std::optional<skript::Skriptbefehl> b = folge_->naechster();
        if (!b || b->menue == Befehl::Beenden) {
            beende();
            break;
        }
        if (!b->menue) {
            tasten_ = b->tasten;
            steuerung_.takt();
            break;
        }
        if (*b->menue == Befehl::Levelladen)
            steuerung_.ladeLevel(b->pfad);
        else
            steuerung_.fuehreAus(*b->menue);
        skriptPause_ = a.menue.an(Befehl::Fortsetzen);
    }
    imSchritt_ = false;
}

void Zuschauer::beende()
{
    if (!folge_)
        return;
    folge_.reset();
    tasten_ = {};
    tempo_ = 1;
    aufraeumen_ = steuerung_.schreiber().levelPfad();
    if (!steuerung_.beschaeftigt())
        raeumeAuf();
    steuerung_.schreiber().nimmAuf(true);
}

// The watched game ends with the watch; it was never recorded. Then the player's level comes back.
void Zuschauer::raeumeAuf()
{
    if (!aufraeumen_)
        return;
    const std::string skriptLevel = std::move(*aufraeumen_);
    aufraeumen_.reset();
    if (!steuerung_.anzeige().menue.an(Befehl::Levelladen) && !steuerung_.schreiber().laufenderFlug())
        steuerung_.fuehreAus(Befehl::Spielabbrechen);
    if (vorigerLevel_.empty() || steuerung_.beschaeftigt() || !steuerung_.anzeige().menue.an(Befehl::Levelladen)
        || steuerung_.schreiber().levelPfad() != skriptLevel)
        return;
    steuerung_.ladeLevel(vorigerLevel_);
}

} // namespace quorvel::sitzung
