// The window's sizes as numbers: which sizes a screen offers, "Passend", the fit rule for any factor, full screen and the sharp drawing's factor.
#include "ui/groessenwahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace quorvel::ui::groessen;

namespace {

// A menu bar of 22 pixels above the client area, no frame (as on a desktop that draws none).
constexpr Masse Leiste{0, 22};

std::string text(Masse m)
{
    return std::to_string(m.breite) + " x " + std::to_string(m.hoehe);
}

} // namespace

// Common screens: the whole factors the menu offers, the largest size that fits, and the fit
// rule for a wish that does not.
TEST(Groessenwahl, AngeboteUndPassendAufUeblichenBildschirmen)
{
    struct Fall {
        Masse frei;
        double dpr;
        std::vector<int> ganze;
        double passend;
        Masse passendFlaeche; // the client area at Passend, in logical pixels
    };
    const std::vector<Fall> faelle{
        {{1920, 1080}, 1, {1}, 1.95, {1463, 1055}},
        {{1366, 768}, 1, {1}, 1.37, {1028, 741}},
        {{1280, 720}, 1, {1}, 1.29, {968, 698}},
        {{3840, 2160}, 1, {1, 2, 3}, 3.95, {2963, 2137}},
        {{800, 600}, 1, {1}, 1.06, {795, 573}},
        // A 3840 x 2160 screen scaled by 2: the same as 1920 x 1080 in logical pixels.
        {{1920, 1080}, 2, {1}, 1.95, {1463, 1055}},
        // Too small a screen for the game: 1x all the same.
        {{640, 480}, 1, {1}, 1, {750, 541}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(text(f.frei) + " at " + std::to_string(f.dpr));
        EXPECT_EQ(ganzeFaktoren(f.frei, Leiste, f.dpr), f.ganze);
        const double passend = passenderFaktor(f.frei, Leiste, f.dpr);
        EXPECT_DOUBLE_EQ(passend, f.passend);
        EXPECT_EQ(flaecheFuer(passend, f.dpr), f.passendFlaeche);
        EXPECT_TRUE(passt(passend, f.frei, Leiste, f.dpr));
        if (passend > 1) {
            EXPECT_FALSE(passt(passend + 0.01, f.frei, Leiste, f.dpr)) << "the largest in hundredths";
        }
        // The fit rule: what fits stays, what doesn't becomes Passend.
        EXPECT_DOUBLE_EQ(angepasst(1, f.frei, Leiste, f.dpr), 1);
        EXPECT_DOUBLE_EQ(angepasst(passend, f.frei, Leiste, f.dpr), passend);
        EXPECT_DOUBLE_EQ(angepasst(4, f.frei, Leiste, f.dpr), f.ganze.back() == 4 ? 4 : passend);
        for (int n = 1; n <= GroessterGanzerFaktor; ++n) {
            const bool angeboten = std::find(f.ganze.begin(), f.ganze.end(), n) != f.ganze.end();
            EXPECT_EQ(passt(n, f.frei, Leiste, f.dpr), angeboten) << n;
        }
    }
    // --zoom 2 on 1920 x 1080 does not fit (1082 rows and the menu bar); 1.4 does.
    EXPECT_DOUBLE_EQ(angepasst(2, {1920, 1080}, Leiste, 1), 1.95);
    EXPECT_DOUBLE_EQ(angepasst(1.4, {1920, 1080}, Leiste, 1), 1.4);
    EXPECT_DOUBLE_EQ(angepasst(1.4, {1280, 720}, Leiste, 1), 1.29);
    // The frame counts as the menu bar does.
    EXPECT_DOUBLE_EQ(passenderFaktor({1920, 1080}, {8, 22 + 30}, 1), 1.90);
}

// The picture's device pixels: whole factors as whole blocks (on a fractional ratio the largest
// whole block not above it), other factors rounded, the logical area just covering them.
TEST(Groessenwahl, BildUndFlaecheInGeraetepixeln)
{
    struct Fall {
        double faktor;
        double dpr;
        Masse bild;
        Masse flaeche;
        int zwischen;
        bool ganz;
    };
    const std::vector<Fall> faelle{
        {1, 1, {750, 541}, {750, 541}, 1, true},
        {2, 1, {1500, 1082}, {1500, 1082}, 2, true},
        {1.4, 1, {1050, 757}, {1050, 757}, 2, false},
        {1.95, 1, {1463, 1055}, {1463, 1055}, 2, false},
        {2, 1.5, {2250, 1623}, {1500, 1082}, 3, true},
        {3, 1.25, {2250, 1623}, {1800, 1299}, 3, true},
        {1.4, 2, {2100, 1515}, {1050, 758}, 3, false},
        {1.95, 2, {2925, 2110}, {1463, 1055}, 4, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.faktor) + " at " + std::to_string(f.dpr));
        EXPECT_EQ(bildInGeraetepixeln(f.faktor, f.dpr), f.bild);
        EXPECT_EQ(flaecheFuer(f.faktor, f.dpr), f.flaeche);
        EXPECT_EQ(zwischenFaktor(f.bild), f.zwischen);
        EXPECT_EQ(istGanzesVielfaches(f.bild), f.ganz);
        // The picture is never larger than the widget, and the widget no pixel larger than it needs.
        EXPECT_LE(f.bild.breite, f.flaeche.breite * f.dpr + 1e-6);
        EXPECT_LE(f.bild.hoehe, f.flaeche.hoehe * f.dpr + 1e-6);
    }
}

// Full screen: the largest picture with square pixels, whichever side is the narrower.
TEST(Groessenwahl, VollbildDasGroesstePassendeBild)
{
    struct Fall {
        Masse geraet;
        Masse bild;
    };
    const std::vector<Fall> faelle{
        {{1920, 1058}, {1467, 1058}},
        {{3840, 2138}, {2964, 2138}},
        {{1000, 2000}, {1000, 721}},
        {{1500, 1082}, {1500, 1082}},
        {{640, 480}, {750, 541}}, // too small a screen still shows the game
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(text(f.geraet));
        const Masse bild = vollbildBild(f.geraet);
        EXPECT_EQ(bild, f.bild) << text(bild);
        // Square pixels: the two scales agree to within a pixel's rounding.
        EXPECT_NEAR(static_cast<double>(bild.breite) / 750, static_cast<double>(bild.hoehe) / 541, 1.0 / 541);
    }
}

// A screen smaller than 1x (a phone upright or across): the largest picture of the same
// proportions, never a pixel beyond the screen; drawn sharp from the 1x picture.
TEST(Groessenwahl, EingepasstAufKleinenBildschirmen)
{
    struct Fall {
        Masse geraet;
        Masse bild;
    };
    const std::vector<Fall> faelle{
        {{390, 700}, {390, 281}},     // upright: the width decides
        {{600, 300}, {415, 300}},     // across: the height decides
        {{1170, 2000}, {1170, 843}},  // the same phone at three device pixels per pixel
        {{750, 541}, {750, 541}},
        {{0, 0}, {1, 1}},             // nothing left: still a picture
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(text(f.geraet));
        const Masse bild = eingepasst(f.geraet);
        EXPECT_EQ(bild, f.bild) << text(bild);
        EXPECT_LE(bild.breite, std::max(1, f.geraet.breite));
        EXPECT_LE(bild.hoehe, std::max(1, f.geraet.hoehe));
    }
    EXPECT_EQ(zwischenFaktor(eingepasst({390, 700})), 1);
    EXPECT_EQ(zwischenFaktor(eingepasst({1170, 2000})), 2);
}
