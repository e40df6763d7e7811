// The part of the game's surroundings that reads files: the chosen level file and the picture it names.
#pragma once

#include "game/umgebung.h"

#include <functional>
#include <string>

namespace quorvel {

// Decodes the picture file at a path: the picture, or the error box's message.
using BildLader = std::function<BildErgebnis(const std::string& pfad)>;

// For every world that plays from files (the window, the replay tool, the tests): opens the
// chosen level as a Leveldatei and loads the picture it names with the given decoder.
class DateiUmgebung : public Umgebung {
public:
    explicit DateiUmgebung(BildLader lader);

    std::shared_ptr<Levelquelle> oeffneLevel(const std::string& pfad) override;
    // A relative name is taken relative to the level file's folder; a name that is no
    // regular file gives no picture and no error.
    BildErgebnis ladeHintergrund(const std::string& levelPfad, const std::string& bitmap) override;

private:
    BildLader lader_;
};

} // namespace quorvel
