// The main window: menu, game timer and client area wired to the game; it keeps no game state of its own.
#pragma once

#include "game/spiel.h"
#include "sprites/sprites.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;

namespace quorvel::rekorde {
class Flugschreiber;
}

namespace quorvel::ui {

class Flugaufsicht;
class Einstellungen;
class Extras;
class Gewinnfenster;
class QtUmgebung;
class Spielansicht;
class Taktprotokoll;
class Tastatur;

class Hauptfenster final : public QMainWindow {
public:
    // titel: the application's title, the caption of the game's boxes. The extras'
    // choices are read from and kept in the player's settings file.
    explicit Hauptfenster(const QString& titel, QWidget* eltern = nullptr);
    // The same with the extras' settings given (tests give a file of their own).
    Hauptfenster(const QString& titel, std::unique_ptr<Einstellungen> einstellungen, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    // The game timer's handler: one tick, unless a command or tick of the
    // game is still running (a box or the freeze is open), then nothing.
    void takt();

    // Runs a menu command of the game as if it was chosen, then shows what it left; nothing
    // while a command or tick of the game runs.
    void fuehreAus(Befehl befehl);
    // Whether a command or tick of the game runs now (a box of the game or the freeze is open).
    bool beschaeftigt() const { return imHandler_; }

    // "Level laden" with the file pfad picked instead of asking the dialog
    // (a level named on the command line); the dialog then opens in its folder.
    // A file that can't be opened gives an error box and loads nothing.
    // Nothing happens while "Level laden" is not available.
    void ladeLevelDatei(const QString& pfad);
    // The same without the dialog's folder memory, for a script being watched: nothing is
    // the dialog cancelled.
    void ladeLevel(const std::optional<QString>& pfad);

    // Whether the game timer ticks while the game runs; off while a script drives the game.
    void lasseTaktLaufen(bool an);

    Spiel& spiel() { return *spiel_; }
    QtUmgebung& umgebung() { return *umgebung_; }
    Spielansicht& spielansicht() { return *spielansicht_; }
    Tastatur& tastatur() { return *tastatur_; }
    Gewinnfenster& gewinnfenster() { return *gewinnfenster_; }
    QTimer& spieltakt() { return spieltakt_; }
    QAction& aktion(Befehl befehl) { return *aktionen_[index(befehl)]; }
    // Every game recorded, watched again, and raced as a ghost.
    rekorde::Flugschreiber& flugschreiber() { return *schreiber_; }
    Flugaufsicht& flugaufsicht() { return *aufsicht_; }
    // The extras beyond the game itself: the Extras menu and what it does.
    Extras& extras() { return *extras_; }
    Einstellungen& einstellungen() { return *einstellungen_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void baueMenue();
    // "Level laden" with the dialog's answer given.
    void ladeMitAntwort(std::function<std::optional<std::string>()> antwort);
    // The menus' and commands' captions in the application's language.
    void beschrifteMenue();
    void gleicheAb();
    void zeigeUeber();

    const Spritebilder bilder_;
    std::unique_ptr<Tastatur> tastatur_;
    std::unique_ptr<Gewinnfenster> gewinnfenster_;
    std::unique_ptr<QtUmgebung> umgebung_;
    std::unique_ptr<rekorde::Flugschreiber> schreiber_; // between the game and its world
    std::unique_ptr<Spiel> spiel_;
    std::unique_ptr<Taktprotokoll> protokoll_;
    Spielansicht* spielansicht_ = nullptr;
    QTimer spieltakt_;
    bool eigenerTakt_ = true;
    bool imHandler_ = false;
    std::array<QAction*, Befehlstabelle.size()> aktionen_{};
    std::unique_ptr<Flugaufsicht> aufsicht_;
    std::unique_ptr<Einstellungen> einstellungen_;
    std::unique_ptr<Extras> extras_; // last: it goes first
};

} // namespace quorvel::ui
