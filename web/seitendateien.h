// Files the page hands to the session: the background pictures the browser decoded, the picture a level needs, records flown elsewhere finding their level here.
#pragma once

#include "game/umgebung.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::web {

// Background pictures decoded by the browser, by path; the rules take them from here when they load a level.
class Bildablage {
public:
    void lege(const std::string& pfad, BildErgebnis ergebnis) { bilder_[pfad] = std::move(ergebnis); }
    void vergiss(const std::string& pfad) { bilder_.erase(pfad); }
    BildErgebnis hole(const std::string& pfad) const;

private:
    std::map<std::string, BildErgebnis> bilder_;
};

// The picture a level file names, as the rules would look for it: nothing when it names none or the file
// is missing (no picture, no error); otherwise its path, and the error of our own header checks if any.
struct Bildbedarf {
    std::string pfad;
    std::optional<std::string> fehler;
};
std::optional<Bildbedarf> bildbedarf(const std::string& levelPfad);

// A recorded script whose "load" names a level file that is not here (a record of the desktop
// game, downloaded elsewhere): the level of the same name in one of the folders, of the same
// SHA-256 when the header names one, takes its place. Other lines stay as they are.
std::string verorteSkript(const std::string& text, const std::vector<std::filesystem::path>& levelOrdner);

// The levels a script loads, in order (relative paths from ordner).
std::vector<std::string> geladeneLevel(const std::string& text, const std::filesystem::path& ordner);

} // namespace quorvel::web
