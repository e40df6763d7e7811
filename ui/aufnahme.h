// Recording in the main window: every game written into the records folder a moment after its end, the notice of a new best.
#pragma once

#include "bestleistungen.h"
#include "spielablauf.h"

#include "rekorde/flug.h"
#include "rekorde/flugbuch.h"
#include "sitzung/ablage.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace quorvel::ui {

// The folder of the recorded games: $XDG_DATA_HOME/quorvel/fluege (~/.local/share/... by
// default); under QStandardPaths' test mode a folder of Qt's own for tests.
QString flugOrdner();

// All of it happens out of sight: the games are written silently, a failure to write only notes
// why (letzterFehler) and the game goes on.
class Aufnahme final : public QObject, public Spielablauf::Beobachter {
public:
    // fenster: where the notice of a new best shows.
    Aufnahme(Spielablauf& ablauf, QWidget& fenster);
    ~Aufnahme() override;

    // A game started on a level whose path no script can name (a line break in it, a blank at
    // its ends) can't be recorded: the notice says so, and letzterFehler.
    void nachBefehl(Befehl befehl) override;
    void nachTakt(bool) override { nimmFertigenFlug(); }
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

    Bestleistungsmeldung& meldung() { return meldung_; }

private:
    void nimmFertigenFlug();

    Spielablauf& ablauf_;
    QWidget& fenster_;
    std::unique_ptr<rekorde::Flugbuch> buch_;
    sitzung::Ablage ablage_; // the games not yet written
    QString letzterFehler_;
    Bestleistungsmeldung meldung_;
};

} // namespace quorvel::ui
