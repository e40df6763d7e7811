// The built-in pictures of the game's sprites, ready to draw with their transparent colours.
#include "sprites.h"

#include <cassert>

namespace quorvel {
namespace {

QImage ladeEingebaut(const QString& name)
{
    const QImage bild(QStringLiteral(":/bilder/") + name);
    assert(!bild.isNull() && "every sprite picture is built into the program");
    return bild;
}

QImage mitLinksUntenTransparent(const QImage& bild)
{
    return mitTransparenz(bild, bild.pixel(0, bild.height() - 1));
}

} // namespace

QImage mitTransparenz(const QImage& bild, QRgb farbe)
{
    assert(!bild.isNull());
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    const QRgb gesucht = farbe | 0xFF000000u;
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x)
            if (zeile[x] == gesucht)
                zeile[x] = 0;
    }
    return ergebnis.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

const QImage& Spritebilder::fuerTaxi(TaxiBild bild) const
{
    switch (bild) {
    case TaxiBild::Design: return taxiDesign;
    case TaxiBild::Expl: return expl;
    case TaxiBild::Taxi: return taxi;
    }
    assert(false);
    return taxi;
}

const QImage& Spritebilder::fuerMarker(MarkerBild bild) const
{
    return bild == MarkerBild::Ziel ? ziel : alien;
}

const QImage& Spritebilder::pad(int n) const
{
    assert(n >= ErstesPad && n <= LetztesPad);
    return pads[static_cast<std::size_t>(n - ErstesPad)];
}

Spritebilder Spritebilder::lade()
{
    constexpr QRgb weiss = 0xFFFFFFFFu;
    Spritebilder b;
    b.taxiDesign = mitTransparenz(ladeEingebaut(QStringLiteral("taxi_design.bmp")), weiss);
    b.taxi = mitTransparenz(ladeEingebaut(QStringLiteral("taxi.bmp")), weiss);
    b.expl = mitTransparenz(ladeEingebaut(QStringLiteral("expl.bmp")), weiss);
    b.alien = mitLinksUntenTransparent(ladeEingebaut(QStringLiteral("alien.bmp")));
    b.ziel = mitLinksUntenTransparent(ladeEingebaut(QStringLiteral("ziel.bmp")));
    for (int n = ErstesPad; n <= LetztesPad; ++n)
        b.pads[static_cast<std::size_t>(n - ErstesPad)] =
            ladeEingebaut(QStringLiteral("pad%1.bmp").arg(n)).convertToFormat(QImage::Format_RGB32);
    return b;
}

} // namespace quorvel
