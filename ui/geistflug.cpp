// The ghost in the main window: "Extras → Geist" flies the level's fastest win as a half-transparent taxi beside the player's.
#include "geistflug.h"

#include "aufnahme.h"
#include "extrasmenue.h"
#include "spielansicht.h"

#include "rekorde/flugschreiber.h"
#include "rekorde/zeigen.h"

#include <QAction>

#include <cassert>

namespace quorvel::ui {
namespace {

constexpr Extrazeile GeistZeile{"Geist", QT_TRANSLATE_NOOP("Extras", "Geist"), nullptr, "", Haken::Schalter,
                                schluessel::Geist, false};
constexpr Extrazeile AutopilotZeile{"GeistAutopilot", QT_TRANSLATE_NOOP("Extras", "Geist: Autopilot"), nullptr, "",
                                    Haken::Schalter, schluessel::GeistAutopilot, false};

} // namespace

Geistflug::Geistflug(Spielablauf& ablauf, Aufnahme& aufnahme, Spielansicht& ansicht, Extrasmenue& menue,
                     Parskript par)
    : ablauf_(ablauf)
    , aufnahme_(aufnahme)
    , ansicht_(ansicht)
    , par_(std::move(par))
{
    const QAction& geist = menue.fuegeHinzu(GeistZeile, [this](bool an) { setzeGeist(an); });
    setzeGeist(geist.isChecked());
    const QAction& autopilot = menue.fuegeHinzu(AutopilotZeile, [this](bool an) { setzeAutopilot(an); });
    setzeAutopilot(autopilot.isChecked());
    ablauf_.beobachte(*this);
}

Geistflug::~Geistflug()
{
    ablauf_.vergiss(*this);
}

void Geistflug::nachBefehl(Befehl befehl)
{
    if (befehl == Befehl::Spielstarten && ablauf_.schreiber().laufenderFlug() && (geistAn_ || autopilotAn_) && !geist_)
        starte();
    if (geist_ && !ablauf_.schreiber().laufenderFlug())
        geist_.reset(); // the player's game is over
    zeige();
}

void Geistflug::nachTakt(bool lief)
{
    if (geist_ && lief) {
        geist_->schritt();
        if (!geist_->fliegt())
            geist_.reset();
    }
    if (geist_ && !ablauf_.schreiber().laufenderFlug())
        geist_.reset(); // the player's game is over
    zeige();
}

void Geistflug::setzeGeist(bool an)
{
    geistAn_ = an;
    if (!an) {
        geist_.reset();
        zeige();
        ansicht_.zeigeAenderungen();
    }
}

void Geistflug::setzeAutopilot(bool an)
{
    autopilotAn_ = an;
    if (!an && fliegtPar_) {
        geist_.reset();
        zeige();
        ansicht_.zeigeAenderungen();
    }
}

void Geistflug::starte()
{
    const rekorde::Flug* flug = ablauf_.schreiber().laufenderFlug();
    assert(flug);
    if (flug->kopf.sha256.empty())
        return;
    // The player's fastest win; without one, the autopilot's par flight when asked for.
    const std::optional<rekorde::Eintrag> best = aufnahme_.flugbuch().schnellsterSieg(flug->kopf.sha256);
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

void Geistflug::zeige()
{
    ansicht_.setzeGeist(geist_ ? std::optional(Geistbild{geist_->taxi(), geist_->bild()}) : std::nullopt);
}

} // namespace quorvel::ui
