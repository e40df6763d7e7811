// Watching a recorded flight: its script's commands and keys fly the game instead of the player's, N times as fast, never recorded.
#pragma once

#include "game/spiel.h"
#include "rekorde/skriptfolge.h"
#include "rekorde/zeigen.h"
#include "skript/skript.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel::rekorde {
class Flugschreiber;
}

namespace quorvel::sitzung {

// What the watch drives: the game, one command or tick at a time, with its recorder (the
// desktop's Spielablauf, the page's session).
class Steuerung {
public:
    virtual ~Steuerung() = default;
    virtual void fuehreAus(Befehl befehl) = 0;
    // "Level laden" with the chooser's answer; nothing: cancelled.
    virtual void ladeLevel(const std::optional<std::string>& pfad) = 0;
    virtual void takt() = 0;
    // Whether a command or tick of the game runs now (a box or the freeze is open).
    virtual bool beschaeftigt() const = 0;
    virtual const Anzeige& anzeige() const = 0;
    virtual rekorde::Flugschreiber& schreiber() = 0;
};

// A script's keys fly the game instead of the player's (skriptTaste), at 1 to GroesstesTempo
// times the game's speed; it is never recorded. The window says when a period is due (or counts
// its timer's milliseconds with periodeFaellig) and calls schaueWeiter; it ends the watch
// (beende) on any command of the player's.
class Zuschauer {
public:
    // zurueckZumLevel: when the watch ends, the level the player had loaded is loaded again
    // (unless a command of the player's loaded another).
    Zuschauer(Steuerung& steuerung, bool zurueckZumLevel);

    struct Start {
        bool begonnen = false;
        std::optional<rekorde::NichtZeigbar> nicht; // why the flight can't be shown, for the window to word
    };
    // Watches the script at skript, tempo times the game's speed: a game running is broken off
    // first. A script that can't be read, or whose level file has changed since it was recorded,
    // does not start; nor does anything while a command or tick of the game runs.
    Start seheAn(const std::filesystem::path& skript, int tempo);
    // Stops watching: the watched game ends (never recorded), recording goes on. While a command
    // or tick runs, ending the game waits: aufraeumenOffen, then raeumeAuf.
    void beende();
    bool aufraeumenOffen() const { return aufraeumen_.has_value(); }
    void raeumeAuf();

    bool schautZu() const { return folge_.has_value(); }
    int tempo() const { return tempo_; }
    int prozent() const { return folge_ ? folge_->prozent() : 0; }
    // Whether the watch runs a command of its script now (a command then is not the player's).
    bool imSchritt() const { return imSchritt_; }
    // The key the script holds in the present period.
    bool skriptTaste(Pfeil pfeil) const { return tasten_.an(pfeil); }

    // A timer that can only count whole milliseconds runs a little fast: after each of its
    // periods of intervall milliseconds, whether a period of the game is due, so that on average
    // one takes exactly TaktMillisekunden / tempo.
    bool periodeFaellig(int intervall);
    // One period: the script's commands up to its next period, and that period's tick; nothing
    // while a command or tick of the game runs, or while the game is paused by other than the
    // script (the window lost the focus).
    void schaueWeiter();

private:
    Steuerung& steuerung_;
    const bool zurueckZumLevel_;
    std::optional<rekorde::Skriptfolge> folge_; // the script being watched
    skript::Tasten tasten_;                     // its keys in the present period
    int tempo_ = 1;
    int guthaben_ = 0;          // game milliseconds the timer has run ahead of the periods played
    bool imSchritt_ = false;
    bool skriptPause_ = false;  // the script paused the game (not the player or the focus)
    std::string vorigerLevel_;  // the level loaded when the watch began; empty: none
    std::optional<std::string> aufraeumen_; // the script's level, while ending its game waits
};

} // namespace quorvel::sitzung
