// The records in the main window: every game recorded into the data folder, the notice of a new best, the best list, watching a flight, the ghost.
#pragma once

#include "bestleistungen.h"
#include "extrasmenue.h"

#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/geist.h"
#include "rekorde/skriptfolge.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

namespace quorvel::ui {

class Hauptfenster;
class QtUmgebung;
class Spielansicht;

// Its setting: whether the ghost flies the best (false).
namespace schluessel {
inline constexpr char Geist[] = "rekorde/geist";
} // namespace schluessel

// The folder of the recorded games: $XDG_DATA_HOME/quorvel/fluege (~/.local/share/... by
// default); under QStandardPaths' test mode a folder of Qt's own for tests.
QString flugOrdner();

// Made by the main window, which reports every command and tick of the game to it. All of it
// happens out of sight until the player asks for an extra: the games are written silently, a
// failure to write only notes why (letzterFehler) and the game goes on.
class Flugaufsicht final : public QObject {
public:
    Flugaufsicht(Hauptfenster& fenster, rekorde::Flugschreiber& schreiber, QtUmgebung& umgebung,
                 Spielansicht& ansicht, QString titel);
    ~Flugaufsicht() override;

    // Adds the records' items to the end of the Extras menu; "Geist" as the settings say.
    void fuegeMenueHinzu(Extrasmenue& menue);

    // From the window, after each menu command of the game and each call of its tick
    // (lief: a tick of a running game ran).
    void nachBefehl(Befehl befehl);
    void nachTakt(bool lief);
    // The window closes: a game still running is kept as broken off, and everything is written now.
    void beimSchliessen();

    rekorde::Flugbuch& flugbuch() { return *buch_; }
    // Another store (tests give a folder or a writer of their own).
    void setzeFlugbuch(std::unique_ptr<rekorde::Flugbuch> buch);
    // Why the last game couldn't be written; empty when it was.
    const QString& letzterFehler() const { return letzterFehler_; }
    // Writes the games that ended and are not yet written (they are written a moment after the
    // handler that ended them, so that the window shows the end first).
    void speichereAusstehende();

    // "Extras → Bestleistungen…"
    void zeigeBestleistungen();
    // "Extras → Letzten Flug ansehen"
    void seheLetztenFlugAn();
    // Watches the script at skript, tempo times the game's speed (1 to GroesstesTempo): its
    // keys fly the game instead of the player's, a game running is broken off first. A script
    // that can't be read, or whose level file has changed since it was recorded, says so in a
    // box and does not start. Any menu command or Esc stops watching; a pause while the
    // application has lost the focus only holds it.
    bool seheAn(const QString& skript, int tempo);
    void beendeZuschauen();
    bool schautZu() const { return folge_.has_value(); }
    // The watch timer's handler: the script's commands up to its next period, and that period's
    // tick; nothing while a command or tick of the game runs.
    void schaueWeiter();
    QTimer& zuschauTakt() { return zuschauTakt_; }

    // "Extras → Geist": while a level is played, a half-transparent taxi flies its fastest win.
    // Off by default; switched on, it flies from the next "Spiel starten".
    void setzeGeist(bool an);
    bool geistAn() const { return geistAn_; }
    const rekorde::Geist* geist() const { return geist_.get(); }

    Bestleistungsmeldung& meldung() { return meldung_; }

protected:
    // Esc while watching stops the watch, before any shortcut of the key (full screen's) sees it.
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    void nachSchritt();
    void starteGeist();
    void zeigeGeist();
    void zuschauTaktLief();
    void zeigeHinweis(const QString& text);

    Hauptfenster& fenster_;
    rekorde::Flugschreiber& schreiber_;
    QtUmgebung& umgebung_;
    Spielansicht& ansicht_;
    const QString titel_;
    std::unique_ptr<rekorde::Flugbuch> buch_;
    std::vector<rekorde::Flug> ausstehend_;
    QString letzterFehler_;
    Bestleistungsmeldung meldung_;

    std::optional<rekorde::Skriptfolge> folge_; // the script being watched
    skript::Tasten tasten_;                     // its keys in the present period
    QTimer zuschauTakt_;      // every TaktMillisekunden / tempo ms, rounded down
    int tempo_ = 1;
    int guthaben_ = 0;        // game milliseconds the watch timer has run ahead of the periods played
    std::vector<QMetaObject::Connection> menueVerbindungen_;
    bool imSchritt_ = false;
    bool skriptPause_ = false; // the script paused the game (not the player or the focus)
    bool imFokus_ = true;      // the application is active

    bool geistAn_ = false;
    std::unique_ptr<rekorde::Geist> geist_;
};

} // namespace quorvel::ui
