// The game in the window: the rules, the recorder between them and their world, the game timer; one command or tick at a time.
#pragma once

#include "game/spiel.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::rekorde {
class Flugschreiber;
}

namespace quorvel::ui {

class QtUmgebung;
class Taktprotokoll;

// Runs the game's commands and ticks, never one inside another (a box of the game or the crash
// freeze runs its own event loop), with every key the rules read noted by the recorder. After
// each it tells its observers, then the window (zeigeAn), and switches the game timer.
class Spielablauf final : public QObject {
public:
    // What the records do beside the game: told after each command and each tick, in the order
    // they were added.
    class Beobachter {
    public:
        virtual ~Beobachter() = default;
        virtual void nachBefehl(Befehl) {}
        // lief: a tick of a running game ran.
        virtual void nachTakt(bool lief) { (void)lief; }
    };

    // zeigeAn: the window shows what the game left (its menu and client area).
    Spielablauf(QtUmgebung& umgebung, std::function<void()> zeigeAn);
    ~Spielablauf() override;

    // The game timer's handler: one tick, unless a command or tick of the game is still
    // running (a box or the freeze is open), then nothing.
    void takt();
    // Runs a menu command of the game as if it was chosen, then shows what it left; nothing
    // while a command or tick of the game runs.
    void fuehreAus(Befehl befehl);
    // Whether a command or tick of the game runs now.
    bool beschaeftigt() const { return imHandler_; }

    // "Level laden" with the file pfad picked instead of asking the dialog (a level named on the
    // command line); the dialog then opens in its folder. A file that can't be opened gives an
    // error box and loads nothing. Nothing happens while "Level laden" is not available.
    void ladeLevelDatei(const QString& pfad);
    // The same without the dialog's folder memory, for a script being watched: nothing is the
    // dialog cancelled.
    void ladeLevel(const std::optional<QString>& pfad);

    // Whether the game timer ticks while the game runs; off while a script drives the game.
    void lasseTaktLaufen(bool an);
    // Holds the game timer, whatever lasseTaktLaufen says, until released: a game started that
    // waits for the player's first key. Its first tick comes after, so its recorded flight is the
    // same as without the wait.
    void halteTakt(bool an);
    bool taktGehalten() const { return gehalten_; }

    void beobachte(Beobachter& beobachter) { beobachter_.push_back(&beobachter); }
    void vergiss(const Beobachter& beobachter) { std::erase(beobachter_, &beobachter); }

    Spiel& spiel() { return *spiel_; }
    const Anzeige& anzeige() const { return spiel_->anzeige(); }
    rekorde::Flugschreiber& schreiber() { return *schreiber_; }
    QTimer& spieltakt() { return spieltakt_; }

private:
    // "Level laden" with the dialog's answer given.
    void ladeMitAntwort(std::function<std::optional<std::string>()> antwort);
    void gleicheAb();

    QtUmgebung& umgebung_;
    const std::function<void()> zeigeAn_;
    std::unique_ptr<rekorde::Flugschreiber> schreiber_; // between the game and its world
    std::unique_ptr<Spiel> spiel_;
    std::unique_ptr<Taktprotokoll> protokoll_;
    std::vector<Beobachter*> beobachter_;
    QTimer spieltakt_;
    bool eigenerTakt_ = true;
    bool gehalten_ = false;
    bool imHandler_ = false;
};

} // namespace quorvel::ui
