// The level chooser "Levelwahl": the levels as tiles chapter by chapter (thumbnail, name, bests, medal).
#pragma once

#include "vorschau.h"

#include "kampagne/levelwahl.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QScrollArea;

namespace quorvel::ui {

// The tiles of every chapter in one widget, under a heading per chapter with its progress. The
// arrow keys, Home and End move the selection, Enter chooses; a click selects, a double click
// chooses. Thumbnails are painted a moment after the tiles, one at a time, those in sight first.
class Kachelfeld final : public QWidget {
public:
    static constexpr int Spalten = 4;
    static constexpr QSize KachelGroesse{200, 196};

    explicit Kachelfeld(Vorschaubilder& vorschau, QWidget* eltern = nullptr);

    // The levels to show; the selection stays on the same file when it is still listed.
    void setzeLevelwahl(kampagne::Levelwahl wahl);
    const kampagne::Levelwahl& levelwahl() const { return wahl_; }
    // The par flight of a level became known: its par and medal are shown.
    void setzePar(const std::string& sha256, std::int64_t parTakte);
    // Where the player's own levels go, for the hint in their empty chapter.
    void setzeEigenenOrdner(const QString& ordner);

    // The level of that file, if listed, becomes the selection.
    void waehleAus(const std::filesystem::path& pfad);
    const kampagne::Level* auswahl() const;
    int auswahlIndex() const { return auswahl_; }
    int anzahlKacheln() const { return static_cast<int>(kacheln_.size()); }
    QRect kachelRechteck(int index) const;
    // Thumbnails not painted yet.
    int fehlendeVorschauen() const;

    std::function<void(const kampagne::Level&)> beiWahl; // Enter or a double click
    std::function<void()> beiAuswahl;                    // the selection moved

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    struct Kachel {
        const kampagne::Level* level;
        QRect rechteck;
        Vorschauschluessel schluessel;
    };
    struct Kopf {
        const kampagne::Kapitel* kapitel;
        QRect rechteck;
    };

    void ordneAn();
    void setzeAuswahl(int index);
    int kachelBei(const QPoint& ort) const;
    int nachbarInZeile(int index, int richtung) const; // -1 up, +1 down
    void maleKachel(QPainter& maler, const Kachel& kachel, bool gewaehlt);
    void maleKopf(QPainter& maler, const Kopf& kopf);
    void maleNaechsteVorschau();

    Vorschaubilder& vorschau_;
    kampagne::Levelwahl wahl_;
    std::vector<Kachel> kacheln_;
    std::vector<Kopf> koepfe_;
    int auswahl_ = -1;
    int hoehe_ = 0;
    QString eigenerOrdner_;
    QTimer vorschauTakt_;
};

// The chapter's name as the chooser shows it: the campaign's own, "Eigene Levels", or "Weitere
// Levels" for levels that name no chapter.
QString kapitelName(const kampagne::Kapitel& kapitel);
// "3 von 8 gewonnen · Gold 1 · Silber 1 · Bronze 1"
QString fortschrittText(const kampagne::Fortschritt& fortschritt);

// The window "Levelwahl" (English "Choose level") over the main window: the tile field, the
// selected level's description, "Spielen" and "Schließen". It keeps no state of the game: the
// caller gives the levels and hears which one was chosen; the window then closes.
class Levelwahlfenster final : public QDialog {
public:
    Levelwahlfenster(Vorschaubilder& vorschau, QWidget* eltern = nullptr);

    // Shows the levels with the level of that file (if listed) selected, and brings the window up.
    void zeige(kampagne::Levelwahl wahl, const std::filesystem::path& auswahl);
    Kachelfeld& feld() { return *feld_; }

    std::function<void(const std::filesystem::path&)> beiWahl;

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void beschrifte();
    void zeigeAuswahl();
    void waehle(const kampagne::Level& level);

    Kachelfeld* feld_;
    QScrollArea* bereich_;
    QLabel* beschreibung_;
    QPushButton* spielen_;
    QPushButton* schliessen_;
};

} // namespace quorvel::ui
