// The real win window on Qt's offscreen platform: frame, text colour, rings, click and timer.
#include "ui/gewinnfenster.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::ui {
namespace {

QRgb rgb(Farbwert f)
{
    return qRgb(rotAnteil(f), gruenAnteil(f), blauAnteil(f));
}

// Not-xor as the game defines it: the inverse of (drawing colour XOR pixel colour).
QRgb nichtXor(QRgb zeichenfarbe, QRgb pixel)
{
    return 0xFF000000u | (~(zeichenfarbe ^ pixel) & 0x00FFFFFFu);
}

// What a ring must make of a surface: each pixel of its fill inverted, each pixel of its
// outline combined with the pen colour, each exactly once; everything else untouched.
QImage erwarteterRing(const QImage& vorher, const Ring& ring)
{
    QImage bild = vorher.copy();
    for (int dy = 0; dy < ring.durchmesser(); ++dy) {
        for (int dx = 0; dx < ring.durchmesser(); ++dx) {
            const int x = ring.x + dx;
            const int y = ring.y + dy;
            const Ringpixel art = ringpixel(ring.durchmesser(), dx, dy);
            if (art == Ringpixel::Aussen || !bild.rect().contains(x, y))
                continue;
            const QRgb farbe = art == Ringpixel::Rand ? rgb(ring.stift) : qRgb(0, 0, 0);
            bild.setPixel(x, y, nichtXor(farbe, bild.pixel(x, y)));
        }
    }
    return bild;
}

int unterschiede(const QImage& a, const QImage& b)
{
    int anzahl = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            anzahl += a.pixel(x, y) != b.pixel(x, y);
    return anzahl;
}

int zaehle(const QImage& bild, const QRect& bereich, QRgb farbe)
{
    int anzahl = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            anzahl += bild.pixel(x, y) == farbe;
    return anzahl;
}

class GewinnfensterTest : public ::testing::Test {
protected:
    Gewinnfenster fenster{Zufall(20240601)};
};

TEST_F(GewinnfensterTest, RahmenloserRoterRahmenUmSchwarzeFlaecheMitGelbemText)
{
    EXPECT_FALSE(fenster.isVisible()) << "created hidden";
    EXPECT_TRUE(fenster.isWindow());
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(fenster.windowTitle(), "Quorvel");

    const QImage& flaeche = fenster.flaeche();
    ASSERT_EQ(flaeche.size(), QSize(345, 329));
    ASSERT_EQ(flaeche.format(), QImage::Format_RGB32);
    EXPECT_EQ(zaehle(flaeche, flaeche.rect(), qRgb(0, 0, 0)), 345 * 329) << "the whole surface starts black";

    fenster.zeige();
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.geometry(), QRect(192, 114, 360, 345));
    EXPECT_EQ(fenster.frameGeometry(), fenster.geometry()) << "no border";

    // Red frame 8 pixels wide, 7 on the right; the surface inside; the yellow text in the middle.
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), QSize(360, 345));
    const QRgb rahmen = qRgb(255, 4, 4);
    EXPECT_EQ(zaehle(bild, QRect(0, 0, 360, 8), rahmen), 360 * 8);
    EXPECT_EQ(zaehle(bild, QRect(0, 337, 360, 8), rahmen), 360 * 8);
    EXPECT_EQ(zaehle(bild, QRect(0, 0, 8, 345), rahmen), 8 * 345);
    EXPECT_EQ(zaehle(bild, QRect(353, 0, 7, 345), rahmen), 7 * 345);
    EXPECT_EQ(zaehle(bild, QRect(8, 8, 345, 100), qRgb(0, 0, 0)), 345 * 100) << "no text near the top";
    const QRect textzeile(8, 150, 345, 45);
    EXPECT_GT(zaehle(bild, textzeile, qRgb(255, 255, 0)), 300);
    EXPECT_EQ(zaehle(bild, textzeile, qRgb(255, 4, 4)), 0) << "the text is drawn without a background";
}

// The green channel on each tick, both ways; the turning tick keeps the colour, draws nothing.
TEST_F(GewinnfensterTest, TextfarbeSchwingtUndJederZeichentaktSetztGenauEinenRing)
{
    std::vector<int> gruen;
    for (const int g : {242, 230, 217, 204, 191, 178, 166, 153, 140, 128, 115, 102, 89, 76, 64, 51, 38, 26, 13, 0})
        gruen.push_back(g);
    gruen.push_back(-1); // turn
    for (const int g : {13, 26, 38, 51, 64, 76, 89, 102, 115, 128, 140, 153, 166, 178, 191, 204, 217, 230, 242, 255})
        gruen.push_back(g);
    gruen.push_back(-1);

    int zeichentakte = 0;
    for (std::size_t i = 0; i < gruen.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        // A copy of the window's generator and swing tells which ring comes next.
        Zufall zufall = fenster.zufall();
        Farbschwung vorschau = fenster.schwung();
        const std::optional<Ring> ring = vorschau.takt(zufall);
        const QColor farbeVorher = fenster.textFarbe();
        const QImage vorher = fenster.flaeche().copy();

        fenster.takt();

        if (gruen[i] < 0) {
            EXPECT_FALSE(ring.has_value());
            EXPECT_EQ(fenster.textFarbe(), farbeVorher);
            EXPECT_EQ(unterschiede(vorher, fenster.flaeche()), 0) << "no ring on the turning tick";
            continue;
        }
        ++zeichentakte;
        EXPECT_EQ(fenster.textFarbe(), QColor(255, gruen[i], 0));
        ASSERT_TRUE(ring.has_value());
        const QImage erwartet = erwarteterRing(vorher, *ring);
        // The pen colour has no channel of 255, so every pixel of the ring changes.
        EXPECT_GT(unterschiede(vorher, fenster.flaeche()), 0);
        EXPECT_EQ(unterschiede(erwartet, fenster.flaeche()), 0)
            << "ring at " << ring->x << ", " << ring->y << " size " << ring->s;
    }
    EXPECT_EQ(zeichentakte, 40);
    EXPECT_EQ(fenster.schwung().Schritt, 0);
    EXPECT_FALSE(fenster.schwung().Umgekehrt);

    // The window shows the colour it reports.
    for (int i = 0; i < 10; ++i)
        fenster.takt();
    ASSERT_EQ(fenster.textFarbe(), QColor(255, 128, 0));
    const QImage bild = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(zaehle(bild, QRect(8, 150, 345, 45), qRgb(255, 128, 0)), 300);
}

struct Ringfall {
    Ring ring;
    const char* wo;
};

void PrintTo(const Ringfall& fall, std::ostream* aus)
{
    *aus << fall.wo;
}

class RingTest : public ::testing::TestWithParam<Ringfall> {};

// On a surface with every pixel different, a ring combines each pixel of its own once,
// and the same ring drawn again gives back the surface as it was.
TEST_P(RingTest, NichtXorJedesPixelEinmalUndZweimalGezeichnetVerschwunden)
{
    QImage flaeche(345, 329, QImage::Format_RGB32);
    for (int y = 0; y < flaeche.height(); ++y)
        for (int x = 0; x < flaeche.width(); ++x)
            flaeche.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (x + y * 5) & 0xFF, (x * y) & 0xFF));
    const QImage anfang = flaeche.copy();
    const Ring& ring = GetParam().ring;

    zeichneRing(flaeche, ring);
    const QImage erwartet = erwarteterRing(anfang, ring);
    EXPECT_EQ(unterschiede(erwartet, flaeche), 0);

    zeichneRing(flaeche, ring);
    EXPECT_EQ(unterschiede(anfang, flaeche), 0);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, RingTest, ::testing::Values(
    Ringfall{Ring{0, 0, 0, 0x00000000u}, "top left, smallest, black pen"},
    Ringfall{Ring{100, 200, 3, 0x00FE8001u}, "inside, largest"},
    Ringfall{Ring{341, 100, 2, 0x00123456u}, "touching the right edge"},
    Ringfall{Ring{344, 328, 3, 0x00FEFEFEu}, "cut off right and bottom"}));

// A click anywhere hides the window; hidden, it stands still; shown again, it goes on
// where it stopped and keeps its rings.
TEST_F(GewinnfensterTest, KlickVerstecktUndDerNaechsteSiegSetztFort)
{
    for (const QPoint stelle : {QPoint(0, 0), QPoint(180, 172), QPoint(359, 344)}) {
        fenster.zeige();
        ASSERT_TRUE(fenster.isVisible());
        QTest::mouseClick(&fenster, Qt::LeftButton, {}, stelle);
        EXPECT_FALSE(fenster.isVisible()) << "click at " << stelle.x() << ", " << stelle.y();
    }

    fenster.zeige();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.schwung().Schritt >= 15; }, 5000)) << "the timer runs while shown";
    QTest::mouseClick(&fenster, Qt::LeftButton, {}, QPoint(180, 172));
    ASSERT_FALSE(fenster.isVisible());

    const Farbschwung stand = fenster.schwung();
    const QColor farbe = fenster.textFarbe();
    const QImage flaeche = fenster.flaeche().copy();
    QTest::qWait(350);
    EXPECT_EQ(fenster.schwung().Schritt, stand.Schritt) << "no tick while hidden";
    EXPECT_EQ(unterschiede(flaeche, fenster.flaeche()), 0);

    fenster.zeige();
    EXPECT_EQ(fenster.schwung().Schritt, stand.Schritt);
    EXPECT_EQ(fenster.textFarbe(), farbe);
    EXPECT_EQ(unterschiede(flaeche, fenster.flaeche()), 0) << "showing clears nothing";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.schwung().Schritt != stand.Schritt; }, 5000));
    EXPECT_EQ(fenster.schwung().Schritt, stand.Schritt + 5) << "the swing goes on from the same step";
    EXPECT_EQ(fenster.schwung().Umgekehrt, stand.Umgekehrt);
    fenster.close();
}

} // namespace
} // namespace quorvel::ui

namespace {

// The offscreen platform warns that it can't pass size hints on; that says nothing about the game.
QtMessageHandler vorigerHandler = nullptr;

void meldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    vorigerHandler(typ, kontext, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    vorigerHandler = qInstallMessageHandler(meldungen);
    QApplication anwendung(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
