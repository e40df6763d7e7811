// The ghost beside the player's game: the level's fastest win (or the autopilot's par flight) flown in a game of its own, one tick with each of the player's.
#include "geistlauf.h"

#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/zeigen.h"

#include <cassert>
#include <filesystem>

namespace quorvel::sitzung {

Geistlauf::Geistlauf(const rekorde::Flugschreiber& schreiber, Parskript par)
    : schreiber_(schreiber)
    , par_(std::move(par))
{
}

void Geistlauf::nachBefehl(Befehl befehl, const rekorde::Flugbuch& buch)
{
    if (befehl == Befehl::Spielstarten && schreiber_.laufenderFlug() && (geistAn_ || autopilotAn_) && !geist_)
        starte(buch);
    if (geist_ && !schreiber_.laufenderFlug())
        geist_.reset(); // the player's game is over
}

void Geistlauf::nachTakt(bool lief)
{
    if (geist_ && lief) {
        geist_->schritt();
        if (!geist_->fliegt())
            geist_.reset();
    }
    if (geist_ && !schreiber_.laufenderFlug())
        geist_.reset(); // the player's game is over
}

bool Geistlauf::setzeGeist(bool an)
{
    geistAn_ = an;
    if (an)
        return false;
    geist_.reset();
    return true;
}

bool Geistlauf::setzeAutopilot(bool an)
{
    autopilotAn_ = an;
    if (an || !fliegtPar_)
        return false;
    geist_.reset();
    return true;
}

void Geistlauf::setzeFremdflug(std::filesystem::path skript, std::filesystem::path level)
{
    fremdSkript_ = std::move(skript);
    fremdLevel_ = std::move(level);
}

void Geistlauf::starte(const rekorde::Flugbuch& buch)
{
    const rekorde::Flug* flug = schreiber_.laufenderFlug();
    assert(flug);
    if (flug->kopf.sha256.empty())
        return;
    // A flight shared for this level, when the player chose to race it.
    if (geistAn_ && !fremdSkript_.empty() && flug->levelPfad == fremdLevel_.lexically_normal().string()) {
        rekorde::GelesenesSkript fremd = rekorde::ladeSkript(fremdSkript_);
        if (fremd.folge) {
            fliegtPar_ = false;
            geist_ = std::make_unique<rekorde::Geist>(std::move(*fremd.folge), flug->levelPfad);
            if (!geist_->fliegt())
                geist_.reset();
            return;
        }
    }
    // The player's fastest win; without one, the autopilot's par flight when asked for.
    const std::optional<rekorde::Eintrag> best = buch.schnellsterSieg(flug->kopf.sha256);
    rekorde::GelesenesSkript skript;
    fliegtPar_ = !best;
    if (best && geistAn_) {
        skript = rekorde::ladeSkript(best->datei);
    } else if (!best && autopilotAn_ && par_) {
        const std::optional<std::string> text = par_(flug->kopf.sha256, flug->levelPfad);
        if (!text)
            return;
        skript = rekorde::leseSkript(*text, "par", std::filesystem::path(flug->levelPfad).parent_path());
    }
    if (!skript.folge)
        return;
    geist_ = std::make_unique<rekorde::Geist>(std::move(*skript.folge), flug->levelPfad);
    if (!geist_->fliegt())
        geist_.reset();
}

} // namespace quorvel::sitzung
