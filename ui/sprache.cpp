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

QTranslator* qtDeutsch()
{
    return QCoreApplication::instance()->findChild<QTranslator*>(QLatin1String(QtDeutschName), Qt::FindDirectChildrenOnly);
}

} // namespace

Sprache::Sprache(Extrasmenue& menue, Einstellungen& einstellungen)
    : menue_(menue)
    , einstellungen_(einstellungen)
{
    assert(QCoreApplication::instance());
    englischGeladen_ = englisch_.load(QStringLiteral(":/uebersetzungen/quorvel_en.qm"));
    connect(&menue_.aktion("Deutsch1"), &QAction::triggered, this, [this] { setze(Deutsch, true); });
    connect(&menue_.aktion("Englisch1"), &QAction::triggered, this, [this] { setze(Englisch, true); });
    menue_.aktion("Englisch1").setEnabled(englischGeladen_);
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
    menue_.aktion(neu == Englisch ? "Englisch1" : "Deutsch1").setChecked(true);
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
