// The menu "Extras" after the game's own menus: the items each extra adds, their captions in the chosen language, check marks kept in the settings.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;

namespace quorvel::ui {

class Einstellungen;

// How an item is checked.
enum class Haken {
    Keiner,   // a command
    Schalter, // on or off on its own
    Auswahl,  // one of the items of its submenu with Auswahl is checked
};

// One item of the Extras menu, written beside the extra that handles it. Captions are German
// source texts in the translation context "Extras" (write them as QT_TRANSLATE_NOOP("Extras",
// "...") so that lupdate finds them) and are shown translated.
struct Extrazeile {
    const char* name;                 // the action's object name
    const char* titel;                // its caption
    const char* untermenue;           // the caption of the submenu it stands in; nullptr: the Extras menu itself
    const char* kuerzel;              // its shortcut, as QKeySequence's portable text; "" for none
    Haken haken;
    const char* schluessel = nullptr; // a Schalter's setting (true/false), read when the item is added and
                                      // written on each change; nullptr: none (the handler keeps what it needs)
    bool standard = false;            // that setting's default
};

// The submenus of the window's own extras.
inline constexpr const char* GroesseMenue = QT_TRANSLATE_NOOP("Extras", "Größe");
inline constexpr const char* SpracheMenue = QT_TRANSLATE_NOOP("Extras", "Sprache");

// The menu "Extras" (object name "Extras") at the end of the menu bar. Each extra adds its own
// items with their handlers when it is made, and keeps the actions it gets back; items stand
// in the order they are added (Extras makes the extras in menu order). Captions follow the
// application's language: the menu retranslates itself when it changes.
class Extrasmenue final : public QObject {
public:
    // What an item does when the player chooses it (a click, its shortcut, QAction::trigger), with
    // its new check mark (false for a command). Setting the check mark from code runs no handler.
    using Handler = std::function<void(bool an)>;

    Extrasmenue(QMenuBar& leiste, Einstellungen& einstellungen);

    // Adds an item at the end of its menu or submenu, with its handler (may be empty); a
    // Schalter with a setting starts checked as the setting says and writes it on each change.
    QAction& fuegeHinzu(const Extrazeile& zeile, Handler handler = {});

    QMenu& menue() const { return *menue_; }
    // The submenu of that (German) caption, made when first asked for.
    QMenu& untermenue(const char* titel);

    // Every caption again in the application's present language.
    void uebersetze();

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    struct Eintrag {
        const char* titel;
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
