// The menu "Extras" after the game's own menus: its table of items, their captions in the chosen language, check marks kept in the settings.
#pragma once

#include "einstellungen.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace quorvel::ui {

// How an item is checked.
enum class Haken {
    Keiner,   // a command
    Schalter, // on or off on its own
    Auswahl,  // one of the items of its submenu with Auswahl is checked
};

// One item of the Extras menu. Captions are German source texts in the translation
// context "Extras" (write them as QT_TRANSLATE_NOOP("Extras", "...") so that lupdate
// finds them) and are shown translated.
struct Extrazeile {
    const char* name;        // the action's object name
    const char* titel;       // its caption
    const char* untermenue;  // the caption of the submenu it stands in; nullptr: the Extras menu itself
    const char* kuerzel;     // its shortcut, as QKeySequence's portable text; "" for none
    Haken haken;
    const char* schluessel;  // a Schalter's setting (true/false), read at start and written on each change;
                             // nullptr: none (whoever handles the item keeps it)
    bool standard;           // that setting's default
};

// The submenus of the window's own extras.
inline constexpr const char* GroesseMenue = QT_TRANSLATE_NOOP("Extras", "Größe");
inline constexpr const char* SpracheMenue = QT_TRANSLATE_NOOP("Extras", "Sprache");

// The window's own extras, in menu order. Adding one: a row here, its handler
// connected to its action (Extrasmenue::aktion) by the class that does it, its
// caption in ui/uebersetzungen/quorvel_en.ts.
inline constexpr Extrazeile Extratabelle[] = {
    {"Zoom1", QT_TRANSLATE_NOOP("Extras", "1×"), GroesseMenue, "", Haken::Auswahl, nullptr, false},
    {"Zoom2", QT_TRANSLATE_NOOP("Extras", "2×"), GroesseMenue, "", Haken::Auswahl, nullptr, false},
    {"Zoom3", QT_TRANSLATE_NOOP("Extras", "3×"), GroesseMenue, "", Haken::Auswahl, nullptr, false},
    {"Zoom4", QT_TRANSLATE_NOOP("Extras", "4×"), GroesseMenue, "", Haken::Auswahl, nullptr, false},
    {"Vollbild1", QT_TRANSLATE_NOOP("Extras", "Vollbild"), GroesseMenue, "F11", Haken::Schalter, nullptr, false},
    {"Ton1", QT_TRANSLATE_NOOP("Extras", "Ton"), nullptr, "M", Haken::Schalter, schluessel::Ton, true},
    {"PauseTaste1", QT_TRANSLATE_NOOP("Extras", "Pause / Fortsetzen"), nullptr, "P", Haken::Keiner, nullptr, false},
    {"Fokuspause1", QT_TRANSLATE_NOOP("Extras", "Pause bei Fokusverlust"), nullptr, "", Haken::Schalter,
     schluessel::PauseBeiFokusverlust, false},
    {"Deutsch1", QT_TRANSLATE_NOOP("Extras", "Deutsch"), SpracheMenue, "", Haken::Auswahl, nullptr, false},
    {"Englisch1", QT_TRANSLATE_NOOP("Extras", "English"), SpracheMenue, "", Haken::Auswahl, nullptr, false},
};

// Builds the menu "Extras" (object name "Extras1") at the end of the menu bar with
// the rows of Extratabelle; others may add their own rows. Captions follow the
// application's language: the menu retranslates itself when it changes.
class Extrasmenue final : public QObject {
public:
    Extrasmenue(QMenuBar& leiste, Einstellungen& einstellungen);

    // Adds an item at the end of its menu or submenu; a Schalter with a setting
    // starts checked as the setting says and writes it on each change.
    QAction& fuegeHinzu(const Extrazeile& zeile);

    // The item of that object name; it must exist.
    QAction& aktion(const char* name) const;
    QMenu& menue() const { return *menue_; }
    // The submenu of that (German) caption, made when first asked for.
    QMenu& untermenue(const char* titel);

    // Every caption again in the application's present language.
    void uebersetze();

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    struct Eintrag {
        Extrazeile zeile;
        QAction* aktion;
    };
    struct Unter {
        const char* titel;
        QMenu* menue;
        QActionGroup* auswahl;
    };

    Einstellungen& einstellungen_;
    QMenu* menue_;
    std::vector<Eintrag> eintraege_;
    std::vector<Unter> unter_;
};

// The caption of the Extras menu, its submenus or items in the present language.
QString extrasText(const char* titel);

} // namespace quorvel::ui
