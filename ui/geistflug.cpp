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

} // namespace

Geistflug::Geistflug(Spielablauf& ablauf, Aufnahme& aufnahme, Spielansicht& ansicht, Extrasmenue& menue)
    : ablauf_(ablauf)
    , aufnahme_(aufnahme)
    , ansicht_(ansicht)
{
    const QAction& geist = menue.fuegeHinzu(GeistZeile, [this](bool an) { setzeGeist(an); });
    setzeGeist(geist.isChecked());
    ablauf_.beobachte(*this);
}

Geistflug::~Geistflug()
{
    ablauf_.vergiss(*this);
}

void Geistflug::nachBefehl(Befehl befehl)
{
    if (befehl == Befehl::Spielstarten && ablauf_.schreiber().laufenderFlug() && geistAn_ && !geist_)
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

void Geistflug::starte()
{
    const rekorde::Flug* flug = ablauf_.schreiber().laufenderFlug();
    assert(flug);
    if (flug->kopf.sha256.empty())
        return;
    const std::optional<rekorde::Eintrag> best = aufnahme_.flugbuch().schnellsterSieg(flug->kopf.sha256);
    if (!best)
        return;
    rekorde::GelesenesSkript skript = rekorde::ladeSkript(best->datei);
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
