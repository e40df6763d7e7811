// The built-in pictures of the game's sprites, ready to draw with their transparent colours.
#pragma once

#include "game/anzeige.h"

#include <QImage>

#include <array>
#include <cstddef>

class QByteArray;

namespace quorvel {

// A copy of bild in which every pixel of colour farbe is fully transparent.
QImage mitTransparenz(const QImage& bild, QRgb farbe);

// An uncompressed Windows bitmap of 4, 8 or 24 bits per pixel, as the sprites are stored, in
// Format_RGB32: the same pixels as QImage's own reader gives, without its plugins. A null
// picture for any other file.
QImage leseEinfachesBmp(const QByteArray& daten);

// The sprites' pictures, each decoded from the program's resources when it is first asked for
// (the first frame draws only those it shows). Use from one thread.
class Spritebilder {
public:
    // The taxi treats white as transparent, whatever picture it shows.
    const QImage& fuerTaxi(TaxiBild bild) const;
    // The marker treats the colour of its picture's bottom-left pixel as transparent.
    const QImage& fuerMarker(MarkerBild bild) const;
    // Pads 2 to 9, opaque.
    const QImage& pad(int n) const;

    // How many of the pictures have been decoded so far.
    int entschluesselt() const;

    // The pictures of the program's resources (each decoded when first asked for).
    static Spritebilder lade();

    // How many pictures there are.
    static constexpr std::size_t Anzahl = 13;

private:
    const QImage& bild(std::size_t i) const;

    mutable std::array<QImage, Anzahl> bilder_; // null until decoded
};

} // namespace quorvel
