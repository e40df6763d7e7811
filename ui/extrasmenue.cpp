// The menu "Extras" after the game's own menus: the items each extra adds, their captions in the chosen language, check marks kept in the settings.
#include "extrasmenue.h"

#include "einstellungen.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include <cassert>
#include <cstring>

namespace quorvel::ui {
namespace {

// The menu's own caption, for lupdate.
const char* const ExtrasTitel = QT_TRANSLATE_NOOP("Extras", "Extras");

} // namespace

// Where the installed translators have no entry, translate hands back its source text, so the
// German caption shows.
QString extrasText(const char* titel)
{
    return QCoreApplication::translate("Extras", titel);
}

Extrasmenue::Extrasmenue(QMenuBar& leiste, Einstellungen& einstellungen)
    : einstellungen_(einstellungen)
    , menue_(leiste.addMenu(extrasText(ExtrasTitel)))
{
    menue_->setObjectName(QStringLiteral("Extras"));
    menue_->installEventFilter(this);
}

QMenu& Extrasmenue::untermenue(const char* titel)
{
    assert(titel);
    // Compared by text, not by address: equal literals from different source files need not share
    // one pointer.
    for (const Unter& u : unter_)
        if (std::strcmp(u.titel, titel) == 0)
            return *u.menue;
    QMenu* menue = menue_->addMenu(extrasText(titel));
    auto* auswahl = new QActionGroup(menue);
    auswahl->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // Only the pointer to the caption is kept, and uebersetze() looks it up again later, so titel
    // must live as long as this menu; a string literal does.
    unter_.push_back({titel, menue, auswahl});
    return *menue;
}

QAction& Extrasmenue::fuegeHinzu(const Extrazeile& zeile, Handler handler)
{
    assert(zeile.name && zeile.titel && zeile.kuerzel);
    assert((zeile.schluessel == nullptr || zeile.haken == Haken::Schalter) && "only a Schalter keeps a setting");
    assert((zeile.haken != Haken::Auswahl || zeile.untermenue) && "a choice stands in a submenu");
    QMenu& menue = zeile.untermenue ? untermenue(zeile.untermenue) : *menue_;
    QAction* aktion = menue.addAction(extrasText(zeile.titel));
    aktion->setObjectName(QLatin1String(zeile.name));
    aktion->setShortcut(QKeySequence(QString::fromLatin1(zeile.kuerzel), QKeySequence::PortableText));
    aktion->setCheckable(zeile.haken != Haken::Keiner);
    // untermenue() above has already entered this submenu in unter_, so its group is found. Only
    // Auswahl items join it; a Schalter or command in the same submenu stays independent.
    if (zeile.haken == Haken::Auswahl) {
        for (const Unter& u : unter_)
            if (u.menue == &menue)
                u.auswahl->addAction(aktion);
    }
    if (zeile.schluessel) {
        const char* schluessel = zeile.schluessel;
        // Set before toggled is connected, so reading the setting doesn't write it straight back.
        // No handler runs here either: the caller applies the starting state itself, as Extras
        // does with isChecked() for Ton.
        aktion->setChecked(einstellungen_.wahrheit(schluessel, zeile.standard));
        // The lambda copies the key's pointer, not zeile, so the key's text must outlive the
        // action. A click emits toggled before triggered, so the setting is already written when
        // the handler runs.
        connect(aktion, &QAction::toggled, this, [this, schluessel](bool an) { einstellungen_.setze(schluessel, an); });
    }
    if (handler)
        connect(aktion, &QAction::triggered, this, std::move(handler));
    eintraege_.push_back({zeile.titel, aktion});
    return *aktion;
}

void Extrasmenue::uebersetze()
{
    menue_->setTitle(extrasText(ExtrasTitel));
    for (const Unter& u : unter_)
        u.menue->setTitle(extrasText(u.titel));
    for (const Eintrag& e : eintraege_)
        e.aktion->setText(extrasText(e.titel));
}

bool Extrasmenue::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    if (empfaenger == menue_ && ereignis->type() == QEvent::LanguageChange)
        uebersetze();
    // Never consumed, so the menu still handles the language change itself.
    return false;
}

} // namespace quorvel::ui
