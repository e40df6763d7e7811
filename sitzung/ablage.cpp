// The games that ended and are not yet written: taken from the recorder at once, written a moment later (SpeicherVerzug).
#include "ablage.h"

#include "rekorde/flugschreiber.h"
#include "skript/skript.h"

#include <utility>

namespace quorvel::sitzung {

bool Ablage::nimm(rekorde::Flugschreiber& schreiber)
{
    std::optional<rekorde::Flug> flug = schreiber.nimmFertigenFlug();
    if (!flug)
        return false;
    ausstehend_.push_back(std::move(*flug));
    return true;
}

std::vector<rekorde::Flugbuch::Speicherung> Ablage::speichere(rekorde::Flugbuch& buch)
{
    std::vector<rekorde::Flug> fluege = std::exchange(ausstehend_, {});
    std::vector<rekorde::Flugbuch::Speicherung> ergebnis;
    for (rekorde::Flug& flug : fluege)
        ergebnis.push_back(buch.speichere(std::move(flug)));
    return ergebnis;
}

bool Ablage::nichtAufzeichenbar(Befehl befehl, const rekorde::Flugschreiber& schreiber, const Anzeige& anzeige)
{
    return befehl == Befehl::Spielstarten && schreiber.nimmtAuf() && anzeige.timerAn &&
           !skript::istLadepfad(schreiber.levelPfad());
}

} // namespace quorvel::sitzung
