// The window's language as an extra: Deutsch (the game's own, whatever the system's language) or English, switched while the game runs.
#include "sprache.h"

#include "einstellungen.h"
#include "extrasmenue.h"

#include <QAction>

#include <cassert>

namespace quorvel::ui {
namespace {

constexpr Extrazeile DeutschZeile{"Deutsch", QT_TRANSLATE_NOOP("Extras", "Deutsch"), SpracheMenue, "", Haken::Auswahl};
constexpr Extrazeile EnglischZeile{"Englisch", QT_TRANSLATE_NOOP("Extras", "English"), SpracheMenue, "", Haken::Auswahl};

} // namespace

Sprache::Sprache(Extrasmenue& menue, Einstellungen& einstellungen)
    : einstellungen_(einstellungen)
    , deutschAktion_(menue.fuegeHinzu(DeutschZeile, [this](bool) { setze(Deutsch, true); }))
    , englischAktion_(menue.fuegeHinzu(EnglischZeile, [this](bool) { setze(Englisch, true); }))
    , schalter_(QStringLiteral(":/uebersetzungen/quorvel_en.qm"))
{
    englischAktion_.setEnabled(schalter_.englischDa());
    setze(gewaehlteSprache(einstellungen_), false);
}

void Sprache::setze(const QString& sprache, bool merken)
{
    assert(sprache == Deutsch || sprache == Englisch);
    if (merken)
        einstellungen_.setze(schluessel::Sprache, sprache);
    // Each change sends the application's LanguageChange to every window.
    (schalter_.setze(sprache) == Englisch ? englischAktion_ : deutschAktion_).setChecked(true);
}

} // namespace quorvel::ui
