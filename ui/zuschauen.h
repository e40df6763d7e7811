// Watching a recorded flight in the main window: the best list, the last flight, a script named on the command line.
#pragma once

#include "sitzung/zuschauer.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;

namespace quorvel::ui {

class Aufnahme;
class Extrasmenue;
class QtUmgebung;
class Spielablauf;

// A script's keys fly the game instead of the player's, at 1 to GroesstesTempo times the
// game's speed; it was never recorded (the session's Zuschauer; this is its timer, boxes and label). Any menu command or Esc stops watching; a pause while
// the application has lost the focus only holds it. While it runs a label over the view says
// "Wiedergabe" with the tempo and how far it is; when it ends, the level the player had loaded
// is loaded again (unless a command of the player's loaded another).
class Zuschauen final : public QObject {
public:
    // Adds "Bestleistungen…" and "Letzten Flug ansehen" to the Extras menu. fenster: its menus
    // stop the watch, its boxes tell what can't be shown (with titel as their caption).
    Zuschauen(Spielablauf& ablauf, QtUmgebung& umgebung, Aufnahme& aufnahme, QMainWindow& fenster, QAction& pause,
              QString titel, Extrasmenue& menue);
    ~Zuschauen() override;

    // "Extras → Bestleistungen…"
    void zeigeBestleistungen();
    // "Extras → Letzten Flug ansehen"
    void seheLetztenFlugAn();
    // Watches the script at skript, tempo times the game's speed (1 to GroesstesTempo): a game
    // running is broken off first. A script that can't be read, or whose level file has changed
    // since it was recorded, says so in a box and does not start.
    bool seheAn(const QString& skript, int tempo);
    void beende();
    bool schautZu() const { return zuschauer_.schautZu(); }
    // The watch timer's handler: the script's commands up to its next period, and that period's
    // tick; nothing while a command or tick of the game runs.
    void schaueWeiter();
    QTimer& zuschauTakt() { return zuschauTakt_; }

protected:
    // Esc while watching stops the watch, before any shortcut of the key (full screen's) sees it.
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    void zuschauTaktLief();
    void zeigeHinweis(const QString& text);
    void zeigeFortschritt();
    // The watch's timer, label, menus and keys put away.
    void raeumeFensterAuf();

    Spielablauf& ablauf_;
    QtUmgebung& umgebung_;
    Aufnahme& aufnahme_;
    QMainWindow& fenster_;
    QAction& pause_;
    const QString titel_;

    class Ablaufsteuerung;
    std::unique_ptr<Ablaufsteuerung> steuerung_; // the game as the watch drives it
    sitzung::Zuschauer zuschauer_;
    QTimer zuschauTakt_;      // every TaktMillisekunden / tempo ms, rounded down
    std::vector<QMetaObject::Connection> menueVerbindungen_;
    bool imFokus_ = true;      // the application is active
    QLabel* wiedergabe_ = nullptr; // "Wiedergabe ×4 – 37 %" over the view, owned by it
};

} // namespace quorvel::ui
