// The page's level chooser: the chooser's levels by chapter, with bests, par flights and medals, as the page reads them (JSON).
#pragma once

#include "kampagne/levelwahl.h"

#include <string>

namespace quorvel::web {

// The chapters in order, each {"art", "name", "fortschritt": {levels, gewonnen, bronze, silber,
// gold}, "levels": [...]}; each level {"pfad", "name", "beschreibung", "autor", "sha256",
// "herkunft", "bild", "beste": null | {"geld", "takte"}, "par": null | ticks, "medaille"}.
// "art" is "kampagne", "paket" or "eigene"; "herkunft" "mitgeliefert", "eigen" or "geoeffnet";
// "medaille" "", "bronze", "silber" or "gold"; "bild" the picture's path as the level names it
// (empty when it names none; the file may not be there).
std::string levelwahlJson(const kampagne::Levelwahl& wahl);

// The par flight's ticks of a level as JSON ("null" when not known), for one tile changed.
std::string parJson(const std::optional<std::int64_t>& takte);

} // namespace quorvel::web
