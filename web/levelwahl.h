// The page's level chooser: the chooser's levels by chapter, with bests, par flights and medals, as the page reads them (JSON).
#pragma once

#include "kampagne/levelwahl.h"

#include <filesystem>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorvel::web {

// The chooser as the page keeps it between questions: the levels listed, and the picture each
// level file names (its path as the rules would look for it; the file may not be there), read
// once with the listing. Par flights checked later change the listing, not the files.
struct Seitenwahl {
    kampagne::Levelwahl wahl;
    std::map<std::filesystem::path, std::string> bilder;
};
// Reads, once, the picture each listed level names.
Seitenwahl mitBildern(kampagne::Levelwahl wahl);

// The chapters in order, each {"art", "name", "fortschritt": {levels, gewonnen, bronze, silber,
// gold, autopilot}, "levels": [...]}; each level {"pfad", "name", "beschreibung", "autor", "sha256",
// "herkunft", "bild", "beste": null | {"geld", "takte"}, "par": null | ticks, "medaille",
// "naechste": null | {"medaille", "takte"}}. "art" is "kampagne", "paket" or "eigene"; "herkunft"
// "mitgeliefert", "eigen" or "geoeffnet"; "medaille" "", "bronze", "silber", "gold" or
// "autopilot"; "naechste" the next medal with a time and the most ticks a win may take for it
// (kampagne::naechsteMedaille); "bild" the picture's path (empty when the level names none).
std::string levelwahlJson(const Seitenwahl& seitenwahl);

// A medal's name in the JSON ("" for none).
const char* medaillenName(kampagne::Medaille medaille);

// After a game of a listed level ended (the panel "Nochmal", "Nächstes Level", "Levelwahl…"):
// {"name", "medaille", "naechstes": null | a level as above}; the medal that win earns (siegTakte:
// the win's ticks; none after a loss), the next level as the desktop's chooser finds it.
std::string weiterJson(const Seitenwahl& seitenwahl, const std::filesystem::path& pfad,
                       std::optional<std::int64_t> siegTakte);

} // namespace quorvel::web
