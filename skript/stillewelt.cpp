// A world in which nothing is seen or heard: for playing a game from a script or keys without a window.
#include "stillewelt.h"

#include <memory>

namespace quorvel::skript {

StilleWelt::StilleWelt()
    : StilleWelt([](const std::string&) { return BildErgebnis{std::make_shared<const Bild>(), {}}; })
{
}

StilleWelt::StilleWelt(BildLader lader)
    : DateiUmgebung(std::move(lader))
{
}

} // namespace quorvel::skript
