// The window's language as an extra: Deutsch (the game's own, whatever the system's language) or English, switched while the game runs.
#include "sprache.h"

#include "anwendung.h"
#include "einstellungen.h"
#include "extrasmenue.h"

#include <QAction>
#include <QCoreApplication>

#include <cassert>

namespace quorvel::ui {
namespace {

constexpr Extrazeile DeutschZeile{"Deutsch", QT_TRANSLATE_NOOP("Extras", "Deutsch"), SpracheMenue, "", Haken::Auswahl};
constexpr Extrazeile EnglischZeile{"Englisch", QT_TRANSLATE_NOOP("Extras", "English"), SpracheMenue, "", Haken::Auswahl};

QTranslator* qtDeutsch()
{
    return QCoreApplication::instance()->findChild<QTranslator*>(QLatin1String(QtDeutschName), Qt::FindDirectChildrenOnly);
}

} // namespace

Sprache::Sprache(Extrasmenue& menue, Einstellungen& einstellungen)
    : einstellungen_(einstellungen)
    , deutschAktion_(menue.fuegeHinzu(DeutschZeile, [this](bool) { setze(Deutsch, true); }))
    , englischAktion_(menue.fuegeHinzu(EnglischZeile, [this](bool) { setze(Englisch, true); }))
{
    assert(QCoreApplication::instance());
    englischGeladen_ = englisch_.load(QStringLiteral(":/uebersetzungen/quorvel_en.qm"));
    englischAktion_.setEnabled(englischGeladen_);
    setze(einstellungen_.wort(schluessel::Sprache, Deutsch, {Deutsch, Englisch}), false);
}

Sprache::~Sprache()
{
    // The game's translator goes with this object; Qt's German stays for what remains.
    if (sprache_ == Englisch)
        setze(Deutsch, false);
}

void Sprache::setze(const QString& sprache, bool merken)
{
    assert(sprache == Deutsch || sprache == Englisch);
    const QString neu = sprache == Englisch && englischGeladen_ ? Englisch : Deutsch;
    if (merken)
        einstellungen_.setze(schluessel::Sprache, sprache);
    (neu == Englisch ? englischAktion_ : deutschAktion_).setChecked(true);
    if (neu == sprache_)
        return;
    sprache_ = neu;
    QTranslator* qt = qtDeutsch();
    // Each change sends the application's LanguageChange to every window.
    if (neu == Englisch) {
        if (qt)
            QCoreApplication::removeTranslator(qt);
        QCoreApplication::installTranslator(&englisch_);
    } else {
        QCoreApplication::removeTranslator(&englisch_);
        if (qt)
            QCoreApplication::installTranslator(qt);
    }
}

} // namespace quorvel::ui
