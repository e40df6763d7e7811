// The built-in pictures of the game's sprites, ready to draw with their transparent colours.
#pragma once

#include "game/anzeige.h"

#include <QImage>

#include <array>

namespace quorvel {

// A copy of bild in which every pixel of colour farbe is fully transparent.
QImage mitTransparenz(const QImage& bild, QRgb farbe);

struct Spritebilder {
    // The taxi treats white as transparent, whatever picture it shows.
    QImage taxiDesign;
    QImage taxi;
    QImage expl;
    // The marker treats the colour of its picture's bottom-left pixel as transparent.
    QImage alien;
    QImage ziel;
    // Pads 2 to 9, opaque.
    std::array<QImage, 8> pads;

    const QImage& fuerTaxi(TaxiBild bild) const;
    const QImage& fuerMarker(MarkerBild bild) const;
    const QImage& pad(int n) const;

    // Loads the pictures from the program's resources.
    static Spritebilder lade();
};

} // namespace quorvel
