// Playing a recorded script through the rules, out of sight, to see what the game it holds comes to.
#include "nachspielen.h"

#include "flugschreiber.h"
#include "skript/stillewelt.h"

#include "game/spiel.h"

namespace quorvel::rekorde {

std::optional<Flug> spieleNach(Skriptfolge folge, const std::int64_t hoechstens)
{
    std::int64_t perioden = 0;
    skript::StilleWelt welt;
    // The calls go from the game through the recorder to the silent world, so the recorder sees
    // each key the rules read.
    Flugschreiber schreiber(welt);
    Spiel spiel(schreiber);
    schreiber.verfolge(spiel);
    while (const std::optional<skript::Skriptbefehl> befehl = folge.naechster()) {
        if (befehl->menue) {
            if (*befehl->menue == Befehl::Beenden)
                break;
            if (*befehl->menue == Befehl::Levelladen)
                welt.dialog = befehl->pfad;
            spiel.fuehreAus(*befehl->menue);
            schreiber.nachBefehl(*befehl->menue);
        } else {
            // Periods before the game starts count too. With hoechstens 100, the 101st period
            // returns nothing and is not played.
            if (++perioden > hoechstens)
                return std::nullopt;
            welt.tasten = befehl->tasten;
            schreiber.vorTakt();
            spiel.tick();
            schreiber.nachTakt();
        }
        // Asked after every step, so the first game to end is returned and the rest of the script
        // stays unplayed.
        if (std::optional<Flug> flug = schreiber.nimmFertigenFlug())
            return flug;
    }
    // Does nothing when no game is being recorded, and the result is then empty.
    schreiber.brichAb();
    return schreiber.nimmFertigenFlug();
}

} // namespace quorvel::rekorde
