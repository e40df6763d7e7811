// The built-in pictures of the game's sprites, ready to draw with their transparent colours.
#include "sprites.h"

#include "bild/bytefolge.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cassert>
#include <cstdint>
#include <span>

namespace quorvel {
namespace {

// How a picture's transparent colour is found.
enum class Transparenz {
    Weiss,      // white (the taxi's pictures)
    LinksUnten, // the colour of the bottom-left pixel (the marker's)
    Keine,      // opaque (the pads)
};

struct Spritezeile {
    // The file's name below ":/bilder/" in the program's resources.
    const char* datei;
    Transparenz transparenz;
};

// Every picture, by its place in Spritebilder::bilder_.
constexpr std::array<Spritezeile, Spritebilder::Anzahl> Spritetabelle{{
    {"taxi_design.bmp", Transparenz::Weiss},
    {"taxi.bmp", Transparenz::Weiss},
    {"expl.bmp", Transparenz::Weiss},
    {"alien.bmp", Transparenz::LinksUnten},
    {"ziel.bmp", Transparenz::LinksUnten},
    {"pad2.bmp", Transparenz::Keine},
    {"pad3.bmp", Transparenz::Keine},
    {"pad4.bmp", Transparenz::Keine},
    {"pad5.bmp", Transparenz::Keine},
    {"pad6.bmp", Transparenz::Keine},
    {"pad7.bmp", Transparenz::Keine},
    {"pad8.bmp", Transparenz::Keine},
    {"pad9.bmp", Transparenz::Keine},
}};
// These are indices into Spritetabelle and have to follow its order; the pads stand last, in
// rising order, so that pad() can reckon with an offset.
constexpr std::size_t TaxiDesign = 0, Taxi = 1, Expl = 2, Alien = 3, Ziel = 4, ErstesPadBild = 5;
// Catches a changed number of pads or pictures when compiling, but not two rows that have changed
// places.
static_assert(ErstesPadBild + (LetztesPad - ErstesPad + 1) == Spritebilder::Anzahl);

// Tries leseEinfachesBmp first and falls back on Qt's reader when that answers with a null
// picture.
QImage ladeEingebaut(const char* name)
{
    const QString pfad = QStringLiteral(":/bilder/") + QLatin1String(name);
    QFile datei(pfad);
    const bool offen = datei.open(QIODevice::ReadOnly);
    assert(offen && "every sprite picture is built into the program");
    const QByteArray daten = offen ? datei.readAll() : QByteArray();
    QImage bild = leseEinfachesBmp(daten);
    if (bild.isNull())
        bild = QImage(pfad); // stored otherwise: Qt's own reader
    assert(!bild.isNull() && "every sprite picture is built into the program");
    return bild;
}

} // namespace

QImage leseEinfachesBmp(const QByteArray& d)
{
    constexpr qsizetype Dateikopf = 14, Infokopf = 40;
    const std::span<const std::uint8_t> b(reinterpret_cast<const std::uint8_t*>(d.constData()),
                                          static_cast<std::size_t>(d.size()));
    // The size is tested first: the header reads here and below go no further than byte 49, within
    // the 54 bytes this asks for.
    if (d.size() < Dateikopf + Infokopf || d[0] != 'B' || d[1] != 'M' || lies32Le(b, 14) != Infokopf)
        return {};
    const std::uint32_t anfang = lies32Le(b, 10);
    const auto breite = static_cast<std::int32_t>(lies32Le(b, 18));
    const auto hoeheRoh = static_cast<std::int32_t>(lies32Le(b, 22));
    const std::uint32_t ebenen = lies16Le(b, 26), bits = lies16Le(b, 28), kompression = lies32Le(b, 30);
    std::uint32_t farben = lies32Le(b, 46);
    // The limit of 4096 keeps the sizes reckoned below small, and makes it possible to negate
    // hoeheRoh without overflow.
    if (ebenen != 1 || kompression != 0 || (bits != 4 && bits != 8 && bits != 24) || breite <= 0 || breite > 4096 ||
        hoeheRoh == 0 || hoeheRoh < -4096 || hoeheRoh > 4096)
        return {};
    // A positive height means that the rows are stored from the bottom up, a negative one from the
    // top down.
    const bool vonUnten = hoeheRoh > 0;
    const int hoehe = vonUnten ? hoeheRoh : -hoeheRoh;
    // Zero in the header means a full palette: 16 colours at 4 bits, 256 at 8.
    if (bits != 24 && farben == 0)
        farben = 1u << bits;
    if (bits != 24 && farben > (1u << bits))
        return {};
    const qsizetype palette = Dateikopf + Infokopf;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, so (120 + 31)
    // / 32 = 4 words or 16 bytes.
    const qsizetype zeile = ((static_cast<qsizetype>(breite) * bits + 31) / 32) * 4;
    if (bits != 24 && palette + 4 * static_cast<qsizetype>(farben) > d.size())
        return {};
    // Pixels may begin later than this but not inside the headers or the palette.
    const qsizetype kopfende = palette + (bits == 24 ? 0 : 4 * static_cast<qsizetype>(farben));
    // The start is checked against the size before it is subtracted, so the room left for the rows
    // can't become negative. After this the pixel loop needs no bounds checks on its rows.
    if (anfang < kopfende || anfang > static_cast<std::uint32_t>(d.size()) ||
        zeile * hoehe > d.size() - static_cast<qsizetype>(anfang))
        return {};
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        // With 3 rows stored from the bottom up, the picture's row 0 is read from stored row 2.
        const qsizetype quelle = anfang + zeile * (vonUnten ? hoehe - 1 - y : y);
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            if (bits == 24) {
                const qsizetype p = quelle + 3 * static_cast<qsizetype>(x);
                // The file holds blue, green, red in this order, hence the offsets 2, 1, 0; the
                // palette entries below begin the same way.
                ziel[x] = qRgb(static_cast<std::uint8_t>(d[p + 2]), static_cast<std::uint8_t>(d[p + 1]),
                               static_cast<std::uint8_t>(d[p]));
                continue;
            }
            const auto byte = static_cast<std::uint8_t>(d[quelle + (bits == 8 ? x : x / 2)]);
            // At 4 bits a byte holds two pixels, the left one in the high half: 0x3A gives index
            // 3, then 10.
            const std::uint32_t index = bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 0x0F);
            // The palette may be shorter than the bits allow, so an index can point past it; the
            // whole picture is then given up.
            if (index >= farben)
                return {};
            const qsizetype p = palette + 4 * static_cast<qsizetype>(index);
            ziel[x] = qRgb(static_cast<std::uint8_t>(d[p + 2]), static_cast<std::uint8_t>(d[p + 1]),
                           static_cast<std::uint8_t>(d[p]));
        }
    }
    return bild;
}

QImage mitTransparenz(const QImage& bild, QRgb farbe)
{
    assert(!bild.isNull());
    // The comparison needs plain ARGB32, where the colour values aren't multiplied by alpha.
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque, so the caller's alpha doesn't matter and only opaque pixels
    // match.
    const QRgb gesucht = farbe | 0xFF000000u;
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x)
            if (zeile[x] == gesucht)
                zeile[x] = 0;
    }
    // Premultiplied is the format QPainter draws fastest with alpha; the zeroed pixels stay zero
    // in it.
    return ergebnis.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Fills the place in bilder_ on the first call and returns a reference into it, valid as long as
// this object lives. The write behind const is why the class is bound to one thread.
const QImage& Spritebilder::bild(std::size_t i) const
{
    assert(i < Anzahl);
    QImage& b = bilder_[i];
    if (b.isNull()) {
        const Spritezeile& z = Spritetabelle[i];
        const QImage roh = ladeEingebaut(z.datei);
        switch (z.transparenz) {
        case Transparenz::Weiss: b = mitTransparenz(roh, 0xFFFFFFFFu); break;
        // The colour is taken from the picture as loaded, before any pixel is made transparent.
        case Transparenz::LinksUnten: b = mitTransparenz(roh, roh.pixel(0, roh.height() - 1)); break;
        case Transparenz::Keine: b = roh.convertToFormat(QImage::Format_RGB32); break;
        }
    }
    return b;
}

// Counts the filled places without loading any.
int Spritebilder::entschluesselt() const
{
    int n = 0;
    for (const QImage& b : bilder_)
        n += b.isNull() ? 0 : 1;
    return n;
}

const QImage& Spritebilder::fuerTaxi(TaxiBild bild) const
{
    // The parameter hides the method of the same name, hence this->bild.
    switch (bild) {
    case TaxiBild::Design: return this->bild(TaxiDesign);
    case TaxiBild::Expl: return this->bild(Expl);
    case TaxiBild::Taxi: return this->bild(Taxi);
    }
    assert(false);
    return this->bild(Taxi);
}

const QImage& Spritebilder::fuerMarker(MarkerBild bild) const
{
    // Any marker other than Ziel gets the Alien picture.
    return this->bild(bild == MarkerBild::Ziel ? Ziel : Alien);
}

const QImage& Spritebilder::pad(int n) const
{
    assert(n >= ErstesPad && n <= LetztesPad);
    // Pad 2 is picture 5 and pad 9 picture 12, the last one.
    return bild(ErstesPadBild + static_cast<std::size_t>(n - ErstesPad));
}

Spritebilder Spritebilder::lade()
{
    // Reads nothing yet; bild() loads on demand.
    return Spritebilder();
}

} // namespace quorvel
