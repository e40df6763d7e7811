// The sprites' pictures: decoded when first asked for, with the same pixels as Qt's own reader gives, and the small bitmap reader they use.
#include "sprites/sprites.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

// A picture as Qt's reader decodes the resource, with the transparency the game gives it.
QImage wieQt(const char* datei, std::optional<QRgb> transparent)
{
    const QImage roh(QStringLiteral(":/bilder/") + QLatin1String(datei));
    EXPECT_FALSE(roh.isNull()) << datei;
    // The conversion brings the picture to RGB32, the format expected of the opaque sprites; the
    // test compares formats as well as pixels.
    if (!transparent)
        return roh.convertToFormat(QImage::Format_RGB32);
    // 0 can stand for "take the corner pixel" because it is fully transparent black, a value that
    // no opaque colour has.
    return mitTransparenz(roh, *transparent == 0 ? roh.pixel(0, roh.height() - 1) : *transparent);
}

struct Fall {
    const char* datei;
    std::optional<QRgb> transparent; // 0: the bottom-left pixel's colour; none: opaque
    std::function<const QImage&(const Spritebilder&)> bild;
};

} // namespace

TEST(Spritebilder, JedesErstWennGefragtUndWieQtsEigenerLeser)
{
    constexpr QRgb weiss = 0xFFFFFFFFu;
    // The lambdas spell out their reference return type. Without it they would return copies, and
    // the comparison of addresses below would say nothing about the kept picture.
    std::vector<Fall> faelle{
        {"taxi_design.bmp", weiss, [](const Spritebilder& b) -> const QImage& { return b.fuerTaxi(TaxiBild::Design); }},
        {"taxi.bmp", weiss, [](const Spritebilder& b) -> const QImage& { return b.fuerTaxi(TaxiBild::Taxi); }},
        {"expl.bmp", weiss, [](const Spritebilder& b) -> const QImage& { return b.fuerTaxi(TaxiBild::Expl); }},
        {"alien.bmp", 0u, [](const Spritebilder& b) -> const QImage& { return b.fuerMarker(MarkerBild::Alien); }},
        {"ziel.bmp", 0u, [](const Spritebilder& b) -> const QImage& { return b.fuerMarker(MarkerBild::Ziel); }},
    };
    // The cases keep only pointers into these strings, so the strings have to outlive the list.
    static const std::string padNamen[] = {"pad2.bmp", "pad3.bmp", "pad4.bmp", "pad5.bmp",
                                           "pad6.bmp", "pad7.bmp", "pad8.bmp", "pad9.bmp"};
    // The lambda captures n by value, since it is called only after this loop has ended.
    for (int n = ErstesPad; n <= LetztesPad; ++n)
        faelle.push_back({padNamen[n - ErstesPad].c_str(), std::nullopt,
                          [n](const Spritebilder& b) -> const QImage& { return b.pad(n); }});
    // A sprite added to the class needs a case here, or the test stops at this point.
    ASSERT_EQ(faelle.size(), Spritebilder::Anzahl);

    const Spritebilder bilder = Spritebilder::lade();
    // Loading alone decodes nothing; the counter moves only when a picture is asked for.
    EXPECT_EQ(bilder.entschluesselt(), 0);
    int gefragt = 0;
    for (const Fall& f : faelle) {
        const QImage& bild = f.bild(bilder);
        // The counter rises by exactly one per case. As each case asks twice, the next round, and
        // the check after the loop, would also notice a second decoding.
        EXPECT_EQ(bilder.entschluesselt(), ++gefragt) << f.datei << ": one picture decoded per new question";
        const QImage soll = wieQt(f.datei, f.transparent);
        EXPECT_EQ(bild.format(), soll.format()) << f.datei;
        EXPECT_EQ(bild, soll) << f.datei;
        EXPECT_EQ(&f.bild(bilder), &bild) << f.datei << ": decoded once, kept";
    }
    EXPECT_EQ(bilder.entschluesselt(), static_cast<int>(Spritebilder::Anzahl));
}

namespace {

// A Windows bitmap written by hand: bits per pixel 4, 8 or 24, rows from the bottom (or the top).
QByteArray bitmap(int breite, int hoehe, int bits, const std::vector<QRgb>& palette,
                  const std::function<std::uint32_t(int x, int y)>& wert, bool vonOben = false)
{
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 4 bits are 20 bits and take 4 bytes, 5
    // pixels of 24 bits are 120 bits and take 16.
    const int zeile = ((breite * bits + 31) / 32) * 4;
    QByteArray d(14 + 40 + 4 * static_cast<int>(palette.size()) + zeile * hoehe, '\0');
    // Writes a number with its lowest byte first, the byte order of the format, whatever the
    // machine's own order is.
    auto setze = [&d](int ort, std::uint32_t w, int bytes) {
        for (int i = 0; i < bytes; ++i)
            d[ort + i] = static_cast<char>((w >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    setze(2, static_cast<std::uint32_t>(d.size()), 4);
    const int anfang = 14 + 40 + 4 * static_cast<int>(palette.size());
    setze(10, static_cast<std::uint32_t>(anfang), 4);
    setze(14, 40, 4);
    setze(18, static_cast<std::uint32_t>(breite), 4);
    // A negative height is the format's sign for rows stored from the top.
    setze(22, static_cast<std::uint32_t>(vonOben ? -hoehe : hoehe), 4);
    setze(26, 1, 2);
    setze(28, static_cast<std::uint32_t>(bits), 2);
    setze(46, static_cast<std::uint32_t>(palette.size()), 4);
    // The alpha byte is masked off because the fourth byte of a palette entry is reserved. Lowest
    // byte first puts blue before green and red, as the format wants.
    for (std::size_t i = 0; i < palette.size(); ++i)
        setze(54 + 4 * static_cast<int>(i), palette[i] & 0xFFFFFFu, 4);
    for (int y = 0; y < hoehe; ++y) {
        // In the usual order the picture's top row is stored last: with 3 rows, y = 0 goes to
        // stored row 2.
        const int reihe = anfang + zeile * (vonOben ? y : hoehe - 1 - y);
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t w = wert(x, y);
            // With 4 bits, two pixels share a byte, the even x in the high half and the odd x in
            // the low half, so the second is ORed onto the first. A width of 5 leaves the last low
            // half at 0.
            if (bits == 24)
                setze(reihe + 3 * x, w & 0xFFFFFFu, 3);
            else if (bits == 8)
                d[reihe + x] = static_cast<char>(w);
            else
                d[reihe + x / 2] = static_cast<char>(static_cast<std::uint8_t>(d[reihe + x / 2]) | (x % 2 ? w : w << 4));
        }
    }
    return d;
}

} // namespace

// Odd widths (padded rows, a half byte left over), both row orders and every depth the reader
// takes give Qt's pixels; anything else is refused, so that Qt's reader takes over.
TEST(Spritebilder, EinfachesBmpWieQtOderAbgelehnt)
{
    const std::vector<QRgb> palette{0xFF102030u, 0xFFFFFFFFu, 0xFF00FF00u, 0xFF7F0001u, 0xFF000000u};
    // The remainder keeps each value between 0 and 4, a valid index into the five colours.
    const auto muster = [](int x, int y) { return static_cast<std::uint32_t>((x * 3 + y) % 5); };
    // One step in x adds 1 to red, 2 to green and 3 to blue, so swapped channels would show.
    const auto farbig = [](int x, int y) { return static_cast<std::uint32_t>(x * 0x010203 + y * 0x300010); };
    struct Bmp {
        const char* was;
        QByteArray daten;
    };
    const Bmp gute[] = {
        {"4 bits, 5 x 3", bitmap(5, 3, 4, palette, muster)},
        {"4 bits, from the top", bitmap(7, 4, 4, palette, muster, true)},
        {"8 bits, 3 x 2", bitmap(3, 2, 8, palette, muster)},
        {"24 bits, 5 x 3", bitmap(5, 3, 24, {}, farbig)},
        {"24 bits, from the top", bitmap(6, 2, 24, {}, farbig, true)},
    };
    for (const Bmp& b : gute) {
        // Qt reads pictures with a palette as indexed ones; the conversion is needed because
        // images of different formats don't compare equal.
        const QImage soll = QImage::fromData(b.daten, "BMP").convertToFormat(QImage::Format_RGB32);
        // Two null images compare equal, so without this check a file that both readers refuse
        // would pass.
        ASSERT_FALSE(soll.isNull()) << b.was;
        EXPECT_EQ(leseEinfachesBmp(b.daten), soll) << b.was;
    }

    // The file that the bad ones start from: 54 bytes of headers, 20 of palette and three rows of
    // 8, 98 bytes in all.
    const QByteArray gut = bitmap(5, 3, 8, palette, muster);
    const auto geaendert = [&gut](int ort, char wert) {
        QByteArray d = gut;
        d[ort] = wert;
        return d;
    };
    // Each entry breaks one thing. The byte missing from "cut short" is only padding of the last
    // row, yet the file is refused. The pixel offset is 74 and the width 5, so clearing the lowest
    // byte makes either of them 0.
    const Bmp schlechte[] = {
        {"empty", QByteArray()},
        {"cut short", gut.left(gut.size() - 1)},
        {"header only", gut.left(54)},
        {"not BM", geaendert(0, 'X')},
        {"compressed", geaendert(30, 1)},
        {"32 bits", geaendert(28, 32)},
        {"a colour beyond the palette", bitmap(2, 2, 8, palette, [](int, int) { return 7u; })},
        {"pixels before the header's end", geaendert(10, 0)},
        {"no width", geaendert(18, 0)},
    };
    // A null image is the reader's way of refusing.
    for (const Bmp& b : schlechte)
        EXPECT_TRUE(leseEinfachesBmp(b.daten).isNull()) << b.was;
}
