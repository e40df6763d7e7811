// The ghost in the main window: "Extras → Geist" flies the level's fastest win as a half-transparent taxi beside the player's.
#include "geistflug.h"

#include "aufnahme.h"
#include "extrasmenue.h"
#include "spielansicht.h"

#include "rekorde/flugschreiber.h"

#include <QAction>

namespace quorvel::ui {
namespace {

// The row's label is only marked for translation here, since a constexpr table can't hold a text
// translated at run time.
constexpr Extrazeile GeistZeile{"Geist", QT_TRANSLATE_NOOP("Extras", "Geist"), nullptr, "", Haken::Schalter,
                                schluessel::Geist, false};
constexpr Extrazeile AutopilotZeile{"GeistAutopilot", QT_TRANSLATE_NOOP("Extras", "Geist: Autopilot"), nullptr, "",
                                    Haken::Schalter, schluessel::GeistAutopilot, false};

} // namespace

// The flight logic lives in lauf_; this class passes it commands and ticks and hands the resulting
// ghost to the view.
Geistflug::Geistflug(Spielablauf& ablauf, Aufnahme& aufnahme, Spielansicht& ansicht, Extrasmenue& menue,
                     Parskript par)
    : ablauf_(ablauf)
    , aufnahme_(aufnahme)
    , ansicht_(ansicht)
    , lauf_(ablauf.schreiber(), std::move(par))
{
    const QAction& geist = menue.fuegeHinzu(GeistZeile, [this](bool an) { setzeGeist(an); });
    // Carries the item's starting state into lauf_.
    setzeGeist(geist.isChecked());
    const QAction& autopilot = menue.fuegeHinzu(AutopilotZeile, [this](bool an) { setzeAutopilot(an); });
    setzeAutopilot(autopilot.isChecked());
    // Registered last, so both switches are set before the first command or tick arrives.
    ablauf_.beobachte(*this);
}

Geistflug::~Geistflug()
{
    // ablauf_ must outlive this object and must not call it once lauf_ is gone.
    ablauf_.vergiss(*this);
}

void Geistflug::nachBefehl(Befehl befehl)
{
    lauf_.nachBefehl(befehl, aufnahme_.flugbuch());
    zeige();
}

void Geistflug::nachTakt(bool lief)
{
    lauf_.nachTakt(lief);
    zeige();
}

void Geistflug::setzeGeist(bool an)
{
    // Only a reported change redraws; no tick needs to come first, so the view is told to show it
    // at once.
    if (lauf_.setzeGeist(an)) {
        zeige();
        ansicht_.zeigeAenderungen();
    }
}

void Geistflug::setzeAutopilot(bool an)
{
    if (lauf_.setzeAutopilot(an)) {
        zeige();
        ansicht_.zeigeAenderungen();
    }
}

void Geistflug::zeige()
{
    const rekorde::Geist* geist = lauf_.geist();
    // Without a ghost the empty optional takes the old picture out of the view.
    ansicht_.setzeGeist(geist ? std::optional(Geistbild{geist->taxi(), geist->bild()}) : std::nullopt);
}

} // namespace quorvel::ui
