// The ghost: a personal best flown again beside the player's game, from its own copy of the game fed by the script.
#include "geist.h"

namespace quorvel::rekorde {

Geist::Geist(Skriptfolge folge, const std::string& levelPfad)
    : folge_(std::move(folge))
{
    // The script's own "load" may name a place the level has left; its SHA-256 says it is this one.
    bool gestartet = false;
    while (!gestartet) {
        const std::optional<skript::Skriptbefehl> befehl = folge_.naechster();
        if (!befehl)
            return;
        gestartet = befehl->menue == Befehl::Spielstarten;
    }
    welt_.dialog = levelPfad;
    spiel_.ladeLevel();
    spiel_.starteSpiel();
    fliegt_ = spiel_.anzeige().timerAn;
}

void Geist::schritt()
{
    while (fliegt_) {
        const std::optional<skript::Skriptbefehl> befehl = folge_.naechster();
        if (!befehl) {
            fliegt_ = false;
        } else if (befehl->menue) {
            if (*befehl->menue == Befehl::Pause || *befehl->menue == Befehl::Fortsetzen)
                spiel_.fuehreAus(*befehl->menue);
            else
                fliegt_ = false;
        } else if (spiel_.anzeige().timerAn) {
            welt_.tasten = befehl->tasten;
            spiel_.tick();
            fliegt_ = spiel_.anzeige().timerAn;
            return;
        }
    }
}

} // namespace quorvel::rekorde
