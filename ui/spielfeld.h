// The main window's client area: playfield with background and sprites, "PAUSE" caption and status bar, drawn from Anzeige.
#pragma once

#include "game/anzeige.h"
#include "sprites.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace quorvel::ui {

// Draws what the game's Anzeige says, back to front: level picture, taxi,
// pads 2 to 9, marker, "PAUSE", status bar. Keeps nothing of the game; the
// background is only converted once for drawing.
class Spielfeld final : public QWidget {
public:
    static constexpr int Breite = 750;
    static constexpr int Hoehe = 541;
    static constexpr int PanelTop = 500;
    static constexpr int PanelHoehe = 41;

    Spielfeld(const Anzeige& anzeige, const Spritebilder& bilder, QWidget* eltern = nullptr);

    // Where the taxi stands now, in this widget's coordinates.
    QRect taxiRechteck() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const QImage& hintergrund();

    const Anzeige& anzeige_;
    const Spritebilder& bilder_;
    QFont textFont_;
    QFont pauseFont_;
    std::shared_ptr<const Bild> hintergrundQuelle_; // the picture hintergrundBild_ was made from
    QImage hintergrundBild_;
};

// The lamp colour for a toolkit colour value 0x00BBGGRR, grey when none.
QColor lampenFarbe(const Lampe& lampe);

} // namespace quorvel::ui
