// The flight recorder: sits between the rules and their world and records the game from "Spiel starten" to its end.
#pragma once

#include "flug.h"

#include "game/spiel.h"

#include <optional>
#include <string>

namespace quorvel::rekorde {

// Passes everything on to the world it wraps, and records the level the rules open and, for
// every tick of a game, the arrow keys the rules read in it (a tick that ends before its key
// stage reads none: "-"). The owner builds the game on this world, names it with verfolge(),
// and reports what it ran: nachBefehl() after each menu command, vorTakt() and nachTakt()
// around each call of Spiel::tick. Periods without a tick record nothing.
class Flugschreiber final : public Umgebung {
public:
    explicit Flugschreiber(Umgebung& welt);

    // The game played on this world; set once, before its first command.
    void verfolge(const Spiel& spiel);

    void nachBefehl(Befehl befehl);
    void vorTakt();
    void nachTakt();
    // Ends the game being recorded as broken off: the window closes during a game.
    void brichAb();

    // Whether a game started from now on is recorded (on at first; off while a flight is watched).
    void nimmAuf(bool an) { aufnahme_ = an; }
    bool nimmtAuf() const { return aufnahme_; }

    // The level the rules opened last.
    const std::string& levelPfad() const { return levelPfad_; }
    // The game being recorded, if one runs.
    const Flug* laufenderFlug() const { return flug_ ? &*flug_ : nullptr; }
    // The game that ended since the last call; its date is not yet set.
    std::optional<Flug> nimmFertigenFlug();

    void spieleKlang(Klang klang) override { welt_.spieleKlang(klang); }
    void zeigeExplosion() override { welt_.zeigeExplosion(); }
    void friere(int millisekunden) override { welt_.friere(millisekunden); }
    void zeigeMeldung(const std::string& text) override { welt_.zeigeMeldung(text); }
    void zeigeGewinnfenster() override;
    void zeigeFehler(const std::string& text) override { welt_.zeigeFehler(text); }
    bool gedrueckt(Pfeil pfeil) override;
    std::optional<std::string> waehleLevel() override { return welt_.waehleLevel(); }
    std::shared_ptr<Levelquelle> oeffneLevel(const std::string& pfad) override;
    BildErgebnis ladeHintergrund(const std::string& levelPfad, const std::string& bitmap) override
    {
        return welt_.ladeHintergrund(levelPfad, bitmap);
    }
    void beende() override { welt_.beende(); }

private:
    bool spielVorbei() const;
    void beendeFlug(Ergebnis ergebnis);

    Umgebung& welt_;
    const Spiel* spiel_ = nullptr;
    bool aufnahme_ = true;
    std::string levelPfad_; // the level the rules opened last
    std::optional<Flug> flug_;
    std::optional<Flug> fertig_;
    bool imTakt_ = false;    // a tick of the recorded game runs
    skript::Tasten gelesen_; // the keys the rules read in it
    std::optional<std::int32_t> gewinn_; // the game was won in this tick, with this Geld
    std::int32_t geld_ = 0;  // Geld after the last tick
};

} // namespace quorvel::rekorde
