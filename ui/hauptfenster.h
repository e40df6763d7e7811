// The main window: menu, game timer and client area wired to the game; it keeps no game state of its own.
#pragma once

#include "sprites.h"

#include "game/spiel.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class QAction;

namespace quorvel::ui {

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

    // "Level laden" with the file pfad picked instead of asking the dialog
    // (a level named on the command line); the dialog then opens in its folder.
    // A file that can't be opened gives an error box and loads nothing.
    // Nothing happens while "Level laden" is not available.
    void ladeLevelDatei(const QString& pfad);

    Spiel& spiel() { return *spiel_; }
    QtUmgebung& umgebung() { return *umgebung_; }
    Spielansicht& spielansicht() { return *spielansicht_; }
    Tastatur& tastatur() { return *tastatur_; }
    Gewinnfenster& gewinnfenster() { return *gewinnfenster_; }
    QTimer& spieltakt() { return spieltakt_; }
    QAction& aktion(Befehl befehl) { return *aktionen_[index(befehl)]; }
    // The extras beyond the game itself: the Extras menu and what it does.
    Extras& extras() { return *extras_; }
    Einstellungen& einstellungen() { return *einstellungen_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void baueMenue();
    // The menus' and commands' captions in the application's language.
    void beschrifteMenue();
    // Runs a command or tick of the game, then shows what it left.
    void fuehreAus(Befehl befehl);
    void fuehreAus(void (Spiel::*handler)());
    void gleicheAb();
    void zeigeUeber();

    const Spritebilder bilder_;
    std::unique_ptr<Tastatur> tastatur_;
    std::unique_ptr<Gewinnfenster> gewinnfenster_;
    std::unique_ptr<QtUmgebung> umgebung_;
    std::unique_ptr<Spiel> spiel_;
    std::unique_ptr<Taktprotokoll> protokoll_;
    Spielansicht* spielansicht_ = nullptr;
    QTimer spieltakt_;
    bool imHandler_ = false;
    std::array<QAction*, Befehlstabelle.size()> aktionen_{};
    std::unique_ptr<Einstellungen> einstellungen_;
    std::unique_ptr<Extras> extras_; // last: it goes first
};

} // namespace quorvel::ui
