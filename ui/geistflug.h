// The ghost in the main window: "Extras → Geist" flies the level's fastest win as a half-transparent taxi beside the player's.
#pragma once

#include "spielablauf.h"

#include "rekorde/geist.h"

#include <QObject>

#include <memory>

namespace quorvel::ui {

// Its setting: whether the ghost flies the best (false).
namespace schluessel {
inline constexpr char Geist[] = "rekorde/geist";
} // namespace schluessel

class Aufnahme;
class Extrasmenue;
class Spielansicht;

// Off by default; switched on, it flies from the next "Spiel starten" of a level with a
// recorded win, one tick with every tick of the player's game, until its flight or the
// player's game ends. It never touches the player's game.
class Geistflug final : public QObject, public Spielablauf::Beobachter {
public:
    // Adds "Geist" to the Extras menu, on or off as the settings say.
    Geistflug(Spielablauf& ablauf, Aufnahme& aufnahme, Spielansicht& ansicht, Extrasmenue& menue);
    ~Geistflug() override;

    void nachBefehl(Befehl befehl) override;
    void nachTakt(bool lief) override;

    void setzeGeist(bool an);
    bool geistAn() const { return geistAn_; }
    const rekorde::Geist* geist() const { return geist_.get(); }

private:
    void starte();
    void zeige();

    Spielablauf& ablauf_;
    Aufnahme& aufnahme_;
    Spielansicht& ansicht_;
    bool geistAn_ = false;
    std::unique_ptr<rekorde::Geist> geist_;
};

} // namespace quorvel::ui
