// The part of the game's surroundings that reads files: the chosen level file and the picture it names.
#include "dateiumgebung.h"

#include "bildpfad.h"
#include "leveldatei.h"

#include <cassert>

namespace quorvel {

DateiUmgebung::DateiUmgebung(BildLader lader)
    : lader_(std::move(lader))
{
    assert(lader_);
}

std::shared_ptr<Levelquelle> DateiUmgebung::oeffneLevel(const std::string& pfad)
{
    return std::make_shared<Leveldatei>(pfad);
}

BildErgebnis DateiUmgebung::ladeHintergrund(const std::string& levelPfad, const std::string& bitmap)
{
    const std::string pfad = bildPfad(levelPfad, bitmap);
    if (!istDatei(pfad))
        return {};
    return lader_(pfad);
}

} // namespace quorvel
