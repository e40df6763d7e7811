// The main window's client area: playfield with background and sprites, "PAUSE" caption and status bar, drawn from Anzeige.
#pragma once

#include "game/anzeige.h"
#include "sprites/sprites.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <memory>
#include <optional>

namespace quorvel::ui {

// The ghost's taxi: where it flies and what it shows. Drawn half transparent, behind the player's.
struct Geistbild {
    Punkt taxi;
    TaxiBild bild = TaxiBild::Taxi;
    friend bool operator==(const Geistbild&, const Geistbild&) = default;
};

// Draws what the game's Anzeige says, back to front: level picture, taxi,
// pads 2 to 9, marker, "PAUSE", status bar. Keeps nothing of the game but a
// copy of what it last asked to show, so that a tick repaints only what
// changed; the background is only converted once for drawing.
//
// The game's coordinates are those of the 750 x 541 client area whatever the
// widget's size. As the game comes, the widget is that area and paints straight onto
// the screen. Scaled (an extra: the window's size and full screen), it paints
// the area at 1x into a picture and shows that picture enlarged, centred on black:
// at a whole multiple of its size by that many device pixels per pixel, without
// smoothing; at any other size sharp, first enlarged so by the next whole factor,
// then brought down to its size with smoothing, so that every pixel of the game
// covers as many device pixels as the next and edges stay one device pixel soft.
class Spielansicht final : public QWidget {
public:
    static constexpr int Breite = SpielfeldBreite;
    static constexpr int PanelTop = SpielfeldHoehe;
    static constexpr int PanelHoehe = 41;
    static constexpr int Hoehe = PanelTop + PanelHoehe; // 541

    Spielansicht(const Anzeige& anzeige, const Spritebilder& bilder, QWidget* eltern = nullptr);

    // Where the taxi stands now, in the game's coordinates.
    QRect taxiRechteck() const;

    // What the Anzeige changed since the last call, in the game's coordinates;
    // from then on the present Anzeige counts as shown.
    QRegion nimmAenderungen();
    // Schedules a repaint of what changed.
    void zeigeAenderungen();
    // Paints the taxi at once, before anything else: the crash's explosion. The place is
    // painted again with the next changes, whatever the taxi shows by then.
    void zeigeTaxiSofort();

    // The ghost's taxi from now on; none: no ghost (the default). Shown with the next changes.
    void setzeGeist(std::optional<Geistbild> geist) { geist_ = geist; }
    const std::optional<Geistbild>& geist() const { return geist_; }

    // Each landing pad's number on the pad and beside its lamp in the status bar (an extra, off
    // as the game comes: the lamps differ only by their colour). Repaints everything.
    void setzePadnummern(bool an);
    bool padnummern() const { return padnummern_; }

    // 0: as the game comes, the widget is the client area and paints onto the screen at its
    // own scale. k >= 1: every pixel of the client area becomes k x k device pixels,
    // centred in the widget on black; the widget's size is then its owner's to choose.
    void setzeMassstab(int k);
    // Scaled to a picture of that many device pixels, centred in the widget on black (any size
    // at least as large as the client area; a whole multiple of it is the same as setzeMassstab).
    void setzeBildgroesse(QSize geraetepixel);
    // 0 unscaled; else the whole factor the 1x picture is enlarged by without smoothing.
    int massstab() const { return massstab_; }
    // The picture's size in device pixels (scaled only).
    QSize bildgroesse() const { return ziel_; }
    // The client area's place in the widget, in device pixels (scaled only).
    QRect bildRechteck() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const QImage& hintergrund();
    // Paints the part neu of the client area, in the game's coordinates.
    void male(QPainter& maler, const QRegion& neu);
    void maleVergroessert(const QRegion& neu);
    // A region of the game's coordinates in the widget's (scaled: rounded outwards).
    QRegion imWidget(const QRegion& spiel) const;
    // Scaled: a rectangle of the game's pixels in the picture's device pixels, with what smoothing
    // reaches; and the game's pixels that a rectangle of the picture's device pixels shows.
    QRect inGeraetepixelnDesBildes(const QRect& spiel) const;
    QRect inSpielpixeln(const QRect& geraet) const;

    const Anzeige& anzeige_;
    const Spritebilder& bilder_;
    QFont textFont_;
    QFont pauseFont_;
    QFont nummernFont_;
    bool padnummern_ = false;
    Anzeige gezeigt_; // as the last repaint that was asked for shows it
    std::optional<Geistbild> geist_;
    std::optional<Geistbild> gezeigterGeist_;
    QRegion ausserDerReihe_; // painted since then from an Anzeige that gezeigt_ doesn't know
    std::shared_ptr<const Bild> hintergrundQuelle_; // the picture hintergrundBild_ was made from
    QImage hintergrundBild_;
    int massstab_ = 0;
    QSize ziel_;      // scaled: the picture's size in device pixels
    QImage bild_;     // scaled: the client area at 1x
    QImage zwischen_; // scaled to no whole multiple: bild_ with k x k pixels for each of its pixels
    QImage gross_;    // scaled: what the widget shows, in device pixels
};

} // namespace quorvel::ui
