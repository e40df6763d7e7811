// The extras beyond the described game, wired to the main window: the Extras menu and what its items do.
#pragma once

#include <QObject>

#include <memory>

namespace quorvel::ui {

class Einstellungen;
class Extrasmenue;
class Hauptfenster;
struct Startoptionen;

// Made by the main window once its own menus, client area and timer stand.
// Everything here is off or at the described default until the player (or the
// settings, or the command line) asks for it.
class Extras final : public QObject {
public:
    Extras(Hauptfenster& fenster, Einstellungen& einstellungen);
    ~Extras() override;

    // What the command line asks for this run, on top of the settings.
    void wendeAn(const Startoptionen& optionen);

    Extrasmenue& menue() { return *menue_; }
    Einstellungen& einstellungen() { return einstellungen_; }

private:
    Hauptfenster& fenster_;
    Einstellungen& einstellungen_;
    std::unique_ptr<Extrasmenue> menue_;
};

} // namespace quorvel::ui
