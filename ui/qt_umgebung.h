// The game's surroundings over Qt: sounds, the explosion's repaint, the freeze, boxes, win window, keys, file dialog.
#pragma once

#include "frost.h"
#include "klaenge.h"
#include "leveldialog.h"

#include "level/dateiumgebung.h"

#include <QString>

#include <functional>
#include <optional>

class QMessageBox;
class QWidget;

namespace quorvel::ui {

class Gewinnfenster;
class Spielansicht;
class Tastatur;

class QtUmgebung final : public DateiUmgebung {
public:
    // titel is the application's title, the caption of the game's boxes.
    QtUmgebung(QWidget& fenster, Tastatur& tastatur, Gewinnfenster& gewinnfenster, QString titel);

    // The client area that shows the game; set once, before the game's first command.
    void setzeSpielansicht(Spielansicht& spielfeld) { spielansicht_ = &spielfeld; }

    void spieleKlang(Klang klang) override;
    void zeigeExplosion() override;
    void friere(int millisekunden) override;
    void zeigeMeldung(const std::string& text) override;
    void zeigeGewinnfenster() override;
    void zeigeFehler(const std::string& text) override;
    bool gedrueckt(Pfeil pfeil) override;
    std::optional<std::string> waehleLevel() override;
    void beende() override;

    Klaenge& klaenge() { return klaenge_; }
    Frost& frost() { return frost_; }
    Leveldialog& leveldialog() { return leveldialog_; }
    const QString& titel() const { return titel_; }
    QWidget& fenster() const { return fenster_; }

    // Replaceable for tests: the file dialog behind "Level laden" (by default
    // the game's open dialog with its folder memory), the length of the crash
    // freeze (by default what the game asks for) and the end of the program.
    std::function<std::optional<std::string>()> dateiwahl;
    std::optional<int> frostLaenge;
    std::function<void()> beenden;

    // While a flight is watched: the keys come from its script (the player's are read and
    // ignored), and the crash freeze is shortened by the watch's speed-up.
    std::function<bool(Pfeil)> tastenquelle;
    int zeitraffer = 1;

    // For an extra that follows how games end (the level chooser's "Nochmal"): the loss box
    // ("Verloren!", the game's only message) just before it opens, to add buttons of its own
    // (the box says which one closed it), and the win window just after it was shown.
    std::function<void(QMessageBox& box)> vorMeldung;
    std::function<void()> nachGewinnfenster;

private:
    QWidget& fenster_;
    Spielansicht* spielansicht_ = nullptr;
    Tastatur& tastatur_;
    Gewinnfenster& gewinnfenster_;
    const QString titel_;
    Klaenge klaenge_;
    Frost frost_;
    Leveldialog leveldialog_;
};

} // namespace quorvel::ui
