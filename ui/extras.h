// The extras beyond the game itself, wired to the main window: the settings, the Extras menu and what its items do, the records.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;

namespace quorvel::ui {

// The settings of the extras handled here: sound on (true), pause on focus loss (false).
namespace schluessel {
inline constexpr char Ton[] = "ton/an";
inline constexpr char PauseBeiFokusverlust[] = "spiel/pauseBeiFokusverlust";
inline constexpr char Padnummern[] = "anzeige/padnummern";
} // namespace schluessel

class Aufnahme;
class Einstellungen;
class Extrasmenue;
class Gamepad;
class Geistflug;
class Groesse;
class Hilfe;
class Hauptfenster;
class Levelweg;
class Sprache;
class Tastenwahl;
class Zuschauen;
struct Startoptionen;

// Made by the main window once its own menus, client area and timer stand.
// Everything here is off or at the game's own default until the player (or the
// settings, or the command line) asks for it. Each extra adds its items to the
// Extras menu with their handlers when it is made, so the order in which they are
// made here is the menu's order:
//   Levelwahl… (Ctrl+Shift+L)        Levelweg: the level chooser, "Nochmal", "Nächstes Level"
//   Größe 1x to 4x, Passend,         Groesse
//   Vollbild (F11)
//   Landeplatznummern                the pads' numbers on the pads and beside the lamps (Spielansicht)
//   Ton (M)                          mutes the sounds (Klaenge)
//   Pause / Fortsetzen (P)           runs whichever of the two is enabled
//   Pause bei Fokusverlust           runs "Pause" when the game loses the focus while it runs
//   Tasten…                          Tastenwahl: the keys of lift, left, right and pause
//   Sprache: Deutsch, English        Sprache
//   gamepads, when one is plugged in Gamepad: the arrow keys and Start for P
//   every game recorded              Aufnahme
//   Bestleistungen…, Letzten Flug    Zuschauen: watching a recorded flight
//   Geist, Geist: Autopilot          Geistflug: the best, or the par flight on a level not won yet
//   Hilfe (F1)                       Hilfe: the keys as bound, the route, the fares, the medals
class Extras final : public QObject {
public:
    // titel: the caption of the boxes of the extras.
    Extras(Hauptfenster& fenster, std::unique_ptr<Einstellungen> einstellungen, const QString& titel);
    ~Extras() override;

    // The window closes: watching ends, a game still running is recorded as broken off.
    void beimSchliessen();

    // What the command line asks for this run, on top of the settings.
    void wendeAn(const Startoptionen& optionen);

    // "Pause" when it is enabled, else "Fortsetzen" when that is, else nothing:
    // the P key and the gamepad's Start button.
    void pausiereOderSetzeFort();

    Einstellungen& einstellungen() { return *einstellungen_; }
    Extrasmenue& menue() { return *menue_; }
    Groesse& groesse() { return *groesse_; }
    Sprache& sprache() { return *sprache_; }
    Gamepad& gamepad() { return *gamepad_; }
    Aufnahme& aufnahme() { return *aufnahme_; }
    Zuschauen& zuschauen() { return *zuschauen_; }
    Geistflug& geistflug() { return *geistflug_; }
    Levelweg& levelweg() { return *levelweg_; }
    Hilfe& hilfe() { return *hilfe_; }
    Tastenwahl& tastenwahl() { return *tastenwahl_; }

private:
    void verloreneFokusPause();

    Hauptfenster& fenster_;
    std::unique_ptr<Einstellungen> einstellungen_;
    std::unique_ptr<Extrasmenue> menue_;
    std::unique_ptr<Levelweg> levelweg_;
    QAction* fokuspause_ = nullptr;
    std::unique_ptr<Tastenwahl> tastenwahl_;
    std::unique_ptr<Groesse> groesse_;
    std::unique_ptr<Sprache> sprache_;
    std::unique_ptr<Gamepad> gamepad_;
    std::unique_ptr<Aufnahme> aufnahme_;
    std::unique_ptr<Zuschauen> zuschauen_;
    std::unique_ptr<Geistflug> geistflug_;
    std::unique_ptr<Hilfe> hilfe_;
    bool imFokus_ = true;
};

} // namespace quorvel::ui
