// The main window: the game's menus and client area and the win window around the game's run; it keeps no game state of its own.
#pragma once

#include "game/befehle.h"
#include "sprites/sprites.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;

namespace quorvel::ui {

class Einstellungen;
class Extras;
class Gewinnfenster;
class QtUmgebung;
class Spielablauf;
class Spielansicht;
class Tastatur;

// The window the game describes, made of parts with one job each: the game's run (Spielablauf:
// the rules, the recorder, the timer), its world over Qt (QtUmgebung), its client area
// (Spielansicht), the keys (Tastatur), the win window. Everything beyond the game hangs off
// Extras, made last, which hands each extra the parts it needs.
class Hauptfenster final : public QMainWindow {
public:
    // titel: the application's title, the caption of the game's boxes. The extras'
    // choices are read from and kept in the player's settings file.
    explicit Hauptfenster(const QString& titel, QWidget* eltern = nullptr);
    // The same with the extras' settings given (tests give a file of their own).
    Hauptfenster(const QString& titel, std::unique_ptr<Einstellungen> einstellungen, QWidget* eltern = nullptr);
    ~Hauptfenster() override;

    Spielablauf& ablauf() { return *ablauf_; }
    QtUmgebung& umgebung() { return *umgebung_; }
    Spielansicht& spielansicht() { return *spielansicht_; }
    Tastatur& tastatur() { return *tastatur_; }
    Gewinnfenster& gewinnfenster() { return *gewinnfenster_; }
    // The menu item of a command of the game.
    QAction& aktion(Befehl befehl) { return *aktionen_[index(befehl)]; }
    Extras& extras() { return *extras_; }
    // The sprites' pictures the client area draws (each decoded when first drawn).
    const Spritebilder& spritebilder() const { return bilder_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    void baueMenue();
    // The menus' and commands' captions in the application's language.
    void beschrifteMenue();
    // The menu items enabled as the game says, the client area showing what changed.
    void zeigeAn();
    void zeigeUeber();

    const Spritebilder bilder_;
    std::unique_ptr<Tastatur> tastatur_;
    std::unique_ptr<Gewinnfenster> gewinnfenster_;
    std::unique_ptr<QtUmgebung> umgebung_;
    std::unique_ptr<Spielablauf> ablauf_;
    Spielansicht* spielansicht_ = nullptr;
    std::array<QAction*, Befehlstabelle.size()> aktionen_{};
    std::unique_ptr<Extras> extras_; // last: it goes first
};

} // namespace quorvel::ui
