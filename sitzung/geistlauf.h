// The ghost beside the player's game: the level's fastest win (or the autopilot's par flight) flown in a game of its own, one tick with each of the player's.
#pragma once

#include "game/spiel.h"
#include "rekorde/geist.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorvel::rekorde {
class Flugbuch;
class Flugschreiber;
}

namespace quorvel::sitzung {

// Off by default; switched on, it flies from the next "Spiel starten" of a level with a recorded
// win, one tick with every tick of the player's game, until its flight or the player's game ends.
// It never touches the player's game. The autopilot, also off by default, lets it fly the level's
// par flight instead while the player has no win there yet.
class Geistlauf {
public:
    // The par flight's script of a level (its SHA-256, its file), when one is known.
    using Parskript = std::function<std::optional<std::string>(const std::string& sha256, const std::string& level)>;

    Geistlauf(const rekorde::Flugschreiber& schreiber, Parskript par = {});

    // After each command and tick of the player's game (lief: a tick of a running game ran); buch:
    // the records, where "Spiel starten" finds the level's fastest win.
    void nachBefehl(Befehl befehl, const rekorde::Flugbuch& buch);
    void nachTakt(bool lief);

    // Each returns whether the ghost was put away (switched off; the autopilot off while it flew
    // the par flight): the window then draws anew.
    bool setzeGeist(bool an);
    bool setzeAutopilot(bool an);
    // On the level of that file the ghost flies this script (a flight shared as a link) instead of
    // the best there; an empty skript forgets it.
    void setzeFremdflug(std::filesystem::path skript, std::filesystem::path level);
    bool geistAn() const { return geistAn_; }
    bool autopilotAn() const { return autopilotAn_; }
    // Whether the ghost flying now flies the par flight.
    bool fliegtPar() const { return geist_ && fliegtPar_; }
    // The ghost while it flies, else nothing.
    const rekorde::Geist* geist() const { return geist_.get(); }

private:
    void starte(const rekorde::Flugbuch& buch);

    const rekorde::Flugschreiber& schreiber_;
    Parskript par_;
    bool geistAn_ = false;
    bool autopilotAn_ = false;
    bool fliegtPar_ = false;
    std::unique_ptr<rekorde::Geist> geist_;
    std::filesystem::path fremdSkript_, fremdLevel_;
};

} // namespace quorvel::sitzung
