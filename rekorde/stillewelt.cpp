// A world in which nothing is seen or heard: for checking a record by the rules and for flying the ghost.
#include "stillewelt.h"

#include <memory>

namespace quorvel::rekorde {

StilleWelt::StilleWelt()
    : DateiUmgebung([](const std::string&) { return BildErgebnis{std::make_shared<const Bild>(), {}}; })
{
}

bool StilleWelt::gedrueckt(Pfeil pfeil)
{
    switch (pfeil) {
    case Pfeil::Links: return tasten.links;
    case Pfeil::Rechts: return tasten.rechts;
    case Pfeil::Hoch: return tasten.hoch;
    }
    return false;
}

} // namespace quorvel::rekorde
