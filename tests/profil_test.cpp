// Reading level files: sections, keys, case, comments, quotes, duplicates, defaults, obstacle keys.
#include "level/levelleser.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

Punkt pad(const LevelInhalt& l, int n) { return l.pads[static_cast<std::size_t>(n - 2)]; }

TEST(LevelInhalt, beispielLevelWirdGelesen)
{
    const LevelInhalt l = leseLevelInhalt(
        "[Level]\nBitmap=wueste.jpg\n[2]\nLeft=40\ntop=450\n[9]\nLeft=660\ntop=120\n"
        "[Kollision]\nAnzahl=1\n0_l=300\n0_t=200\n0_r=340\n0_b=500\n1_l=0\n1_t=480\n1_r=200\n1_b=500\n");
    EXPECT_EQ(l.bitmap, "wueste.jpg");
    EXPECT_EQ(pad(l, 2), (Punkt{40, 450}));
    EXPECT_EQ(pad(l, 9), (Punkt{660, 120}));
    for (int n = 3; n <= 8; ++n)
        EXPECT_EQ(pad(l, n), (Punkt{5, 5})) << "pad " << n;
    EXPECT_EQ(l.anzahl, 1);
    EXPECT_EQ(l.hindernisse, (std::vector<Hindernis>{{0, {300, 200, 340, 500}}, {1, {0, 480, 200, 500}}}));
}

TEST(LevelInhalt, leereOderFremdeDateiGibtVorgaben)
{
    for (const std::string& text : {std::string(), std::string("\0\xff\x01[\n=\n", 7), std::string("Left=7\n[x]\nLeft=9\n")}) {
        const LevelInhalt l = leseLevelInhalt(text);
        for (int n = 2; n <= 9; ++n)
            EXPECT_EQ(pad(l, n), (Punkt{5, 5}));
        EXPECT_EQ(l.bitmap, "");
        EXPECT_EQ(l.anzahl, 0);
        EXPECT_TRUE(l.hindernisse.empty());
    }
}

TEST(LevelInhalt, namenOhneRuecksichtAufGrossKlein)
{
    const LevelInhalt l = leseLevelInhalt("[kollision]\nANZAHL=3\n2_L=1\n2_T=2\n2_R=3\n2_B=4\n[lEvEl]\nbitmap=a.bmp\n[3]\nLEFT=11\nTOP=12\n");
    EXPECT_EQ(l.anzahl, 3);
    EXPECT_EQ(l.hindernisse, (std::vector<Hindernis>{{2, {1, 2, 3, 4}}}));
    EXPECT_EQ(l.bitmap, "a.bmp");
    EXPECT_EQ(pad(l, 3), (Punkt{11, 12}));
}

TEST(LevelInhalt, zeilenformen)
{
    const LevelInhalt l = leseLevelInhalt(
        "Left=99\n"                    // before any section: belongs to none
        "; [2]\n"                      // a comment, not a section
        "[2]\r\n"                      // CR LF line ends
        "  ; Left=77\n"
        "   Left   =   \"12\"  \r\n"   // blanks around key and value, quotes removed
        "top='13'\n"
        "[Level]\n"
        "Bitmap = \" mit blank.bmp \"\n"
        "[3]\n"
        "Left=\"14'\n"                 // quotes that don't match stay and make it no number
        "top\n"                        // no '=': the key with no value
        "[ 4 ]\n"                      // blanks inside the brackets
        "Left=15\n"
        "[5]\n"
        "Left=\t16\n"                 // a tab before the value is the line's blank
        "top=\"\t17\"\n"            // inside the quotes it is the value's: no number, the default
        "[6]\n"
        "Left=\" 18\"\n");           // spaces before a number are allowed
    EXPECT_EQ(pad(l, 2), (Punkt{12, 13}));
    EXPECT_EQ(l.bitmap, " mit blank.bmp ");
    EXPECT_EQ(pad(l, 3), (Punkt{5, 5}));
    EXPECT_EQ(pad(l, 4), (Punkt{15, 5}));
    EXPECT_EQ(pad(l, 5), (Punkt{16, 5}));
    EXPECT_EQ(pad(l, 6).left, 18);
}

TEST(LevelInhalt, beiDoppeltenZaehltDasErste)
{
    const LevelInhalt l = leseLevelInhalt(
        "[2]\nLeft=1\nLeft=2\ntop=abc\ntop=3\n"
        "[Kollision]\nAnzahl=4\nAnzahl=9\n0_l=10\n0_l=20\n"
        "[2]\nLeft=50\n"
        "[kollision]\n0_t=30\n1_l=40\n"
        "[Level]\nBitmap=erstes.bmp\nBitmap=zweites.bmp\n");
    EXPECT_EQ(pad(l, 2), (Punkt{1, 5})) << "an invalid first value still counts, with the default";
    EXPECT_EQ(l.anzahl, 4);
    EXPECT_EQ(l.hindernisse, (std::vector<Hindernis>{{0, {10, 0, 0, 0}}}));
    EXPECT_EQ(l.bitmap, "erstes.bmp");
}

TEST(LevelInhalt, zeileOhneGleichheitszeichenIstDerSchluesselOhneWert)
{
    // Present with no value: the default, and as the first of its key it hides a later value.
    const LevelInhalt l = leseLevelInhalt(
        "[2]\nLeft\nLeft=40\ntop=50\n"
        "[Level]\n  Bitmap  \nBitmap=spaeter.bmp\n"
        "[Kollision]\nAnzahl\nAnzahl=3\n0_l\n0_l=7\n0_t=8\n"
        "[3]\n=9\nLeft=11\n");                  // an empty key name is no key
    EXPECT_EQ(pad(l, 2), (Punkt{5, 50}));
    EXPECT_EQ(l.bitmap, "");
    EXPECT_EQ(l.anzahl, 0);
    EXPECT_EQ(l.hindernisse, (std::vector<Hindernis>{{0, {0, 8, 0, 0}}}));
    EXPECT_EQ(pad(l, 3), (Punkt{11, 5}));
}

TEST(LevelInhalt, hindernisSchluesselNurInKanonischerForm)
{
    const LevelInhalt l = leseLevelInhalt(
        "[Kollision]\n"
        "012_l=1\n+1_l=1\n1_x=1\n_l=1\n1l=1\n2147483648_l=1\n-1_l=1\n1 _l=1\n"  // none of these names an obstacle
        "12_t=7\n2147483647_b=9\n0_r=abc\n");
    EXPECT_EQ(l.hindernisse, (std::vector<Hindernis>{{0, {0, 0, 0, 0}}, {12, {0, 7, 0, 0}}, {INT32_MAX, {0, 0, 0, 9}}}));
}

TEST(LevelInhalt, langeWerteWerdenAbgeschnitten)
{
    const std::string lang(3000, 'a');
    const LevelInhalt l = leseLevelInhalt("[Level]\nBitmap=" + lang + "\n");
    EXPECT_EQ(l.bitmap.size(), 2047u);
}

TEST(LevelInhalt, bitmapBleibtByteFuerByte)
{
    const std::string name = "b\xe4r\xff.bmp";
    EXPECT_EQ(leseLevelInhalt("[Level]\nBitmap=" + name + "\n").bitmap, name);
}

} // namespace
} // namespace quorvel
