// The borderless win window: "GEWONNEN!" in a swinging colour over a black field of random rings.
#pragma once

#include "farbschwung.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>

namespace quorvel::ui {

// Draws a ring on an RGB32 surface in not-xor mode: each pixel of the fill is inverted and
// each pixel of the outline combined with the pen colour, each exactly once, so drawing the
// same ring again restores the surface. What lies beyond the surface is left out.
void zeichneRing(QImage& flaeche, const Ring& ring);

// Created hidden at program start; each win shows it, a click hides it again.
// The swing and the rings go on from one win to the next.
class Gewinnfenster : public QWidget {
public:
    // Black drawing surface, random generator seeded from the clock.
    explicit Gewinnfenster(QWidget* parent = nullptr);
    // The same with a known random sequence.
    explicit Gewinnfenster(Zufall zufall, QWidget* parent = nullptr);

    // Shows the window without waiting; while it is visible, takt() runs every 100 ms.
    void zeige();

    const Farbschwung& schwung() const { return schwung_; }
    const Zufall& zufall() const { return zufall_; } // a copy yields the coming rings
    QColor textFarbe() const;
    const QImage& flaeche() const { return flaeche_; }
    QTimer& uhr() { return timer_; } // the 100 ms clock of the swing
    // One tick of the 100 ms timer: colour step and one ring, or the turn.
    void takt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    Farbschwung schwung_;
    Zufall zufall_;
    QImage flaeche_;
    QTimer timer_;
};

} // namespace quorvel::ui
