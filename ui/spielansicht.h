// The main window's client area: playfield with background and sprites, "PAUSE" caption and status bar, drawn from Anzeige.
#pragma once

#include "game/anzeige.h"
#include "sprites.h"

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
class Spielansicht final : public QWidget {
public:
    static constexpr int Breite = SpielfeldBreite;
    static constexpr int PanelTop = SpielfeldHoehe;
    static constexpr int PanelHoehe = 41;
    static constexpr int Hoehe = PanelTop + PanelHoehe; // 541

    Spielansicht(const Anzeige& anzeige, const Spritebilder& bilder, QWidget* eltern = nullptr);

    // Where the taxi stands now, in this widget's coordinates.
    QRect taxiRechteck() const;

    // What the Anzeige changed since the last call, in this widget's
    // coordinates; from then on the present Anzeige counts as shown.
    QRegion nimmAenderungen();
    // Schedules a repaint of what changed.
    void zeigeAenderungen();
    // Paints the taxi at once, before anything else: the crash's explosion. The place is
    // painted again with the next changes, whatever the taxi shows by then.
    void zeigeTaxiSofort();

    // The ghost's taxi from now on; none: no ghost (the default). Shown with the next changes.
    void setzeGeist(std::optional<Geistbild> geist) { geist_ = geist; }
    const std::optional<Geistbild>& geist() const { return geist_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    const QImage& hintergrund();

    const Anzeige& anzeige_;
    const Spritebilder& bilder_;
    QFont textFont_;
    QFont pauseFont_;
    Anzeige gezeigt_; // as the last repaint that was asked for shows it
    std::optional<Geistbild> geist_;
    std::optional<Geistbild> gezeigterGeist_;
    QRegion ausserDerReihe_; // painted since then from an Anzeige that gezeigt_ doesn't know
    std::shared_ptr<const Bild> hintergrundQuelle_; // the picture hintergrundBild_ was made from
    QImage hintergrundBild_;
};

} // namespace quorvel::ui
