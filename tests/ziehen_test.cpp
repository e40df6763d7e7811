// Dragging in the editor without a window: snapping to the grid, moving and resizing obstacles, drawing new ones; the test flight's copy.
#include "editor/probekopie.h"
#include "editor/ziehen.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorvel::editor {
namespace {

// Halves go up, not away from zero: 15 becomes 20, but -5 becomes 0 and only -6 drops to -10.
TEST(Ziehen, rasterRundetZumNaechstenVielfachen)
{
    const Raster zehn{10};
    struct Fall { std::int64_t wert; std::int32_t erwartet; };
    for (const Fall f : {Fall{14, 10}, {15, 20}, {-4, 0}, {-5, 0}, {-6, -10}, {0, 0}, {460, 460}})
        EXPECT_EQ(rasterWert(f.wert, zehn), f.erwartet) << f.wert;
    EXPECT_EQ(rasterWert(17, Raster{}), 17) << "no grid";
    // The clamp to 32 bits has the last word, so the result here need not be a multiple of ten.
    EXPECT_EQ(rasterWert(std::int64_t{1} << 40, zehn), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(rasterWert(-(std::int64_t{1} << 40), Raster{}), std::numeric_limits<std::int32_t>::min());
}

TEST(Ziehen, padStehtMitSeinerUnterkanteAufDemRaster)
{
    // Freely dragged, the top would be 164. It lands on 161 rather than 160 because top plus pad
    // height must be a multiple of ten.
    EXPECT_EQ(ziehePad({100, 131}, 57, 33, Raster{10}), (Punkt{160, 161}));
    EXPECT_EQ(ziehePad({100, 131}, 57, 33, Raster{}), (Punkt{157, 164}));
    EXPECT_EQ(ziehePad({100, 131}, 0, 0, Raster{10}), (Punkt{100, 131})) << "a pad on the ground stays there";
}

TEST(Ziehen, hindernisVerschiebenUndAnGriffenAendern)
{
    // With the grid on, dragged edges snap after the move: for RechtsUnten the right edge goes 450
    // + 23 = 473 to 470, and the bottom 460 - 14 = 446 to 450.
    const Rechteck r{300, 410, 450, 460};
    const Raster zehn{10};
    struct Fall { Griff griff; std::int64_t dx, dy; Rechteck erwartet; };
    for (const Fall& f : {Fall{Griff::Innen, 13, -7, {310, 400, 460, 450}},
                          Fall{Griff::RechtsUnten, 23, -14, {300, 410, 470, 450}},
                          Fall{Griff::LinksOben, -4, 4, {300, 410, 450, 460}},
                          Fall{Griff::Oben, 0, -100, {300, 310, 450, 460}},
                          Fall{Griff::Links, 200, 0, {450, 410, 500, 460}},   // past the right edge: turned round
                          Fall{Griff::Rechts, -150, 0, {300, 410, 301, 460}}, // never narrower than one pixel
                          Fall{Griff::Unten, 0, -50, {300, 410, 450, 411}}})
        EXPECT_EQ(zieheHindernis(r, f.griff, f.dx, f.dy, zehn), f.erwartet) << static_cast<int>(f.griff);
    EXPECT_EQ(zieheHindernis({1, 2, 3, 4}, Griff::Innen, 5, 5, Raster{}), (Rechteck{6, 7, 8, 9}));
    // Each edge is clamped by itself: the left one still moves by 10 while the right one is held
    // at Max, so the width shrinks.
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(zieheHindernis({0, 0, Max, 10}, Griff::Innen, 10, 0, Raster{}), (Rechteck{10, 0, Max, 10}))
        << "clamped, never wrapped";
}

TEST(Ziehen, neuesHindernisBrauchtBreiteUndHoehe)
{
    // Both corners snap, and their order doesn't matter: 95 becomes 100 whichever corner the drag
    // began at.
    EXPECT_EQ(gezeichnetesHindernis({200, 60}, {260, 95}, Raster{10}), (Rechteck{200, 60, 260, 100}));
    EXPECT_EQ(gezeichnetesHindernis({260, 95}, {200, 60}, Raster{10}), (Rechteck{200, 60, 260, 100}));
    // Snapping comes before the width is judged. A drag of two pixels across a rounding border
    // (205 to 210, 203 to 200) gives ten pixels, while 201 and 203 both fall on 200 and give no
    // obstacle.
    EXPECT_EQ(gezeichnetesHindernis({205, 60}, {203, 95}, Raster{10}), (Rechteck{200, 60, 210, 100}));
    EXPECT_FALSE(gezeichnetesHindernis({201, 60}, {203, 95}, Raster{10}));
    EXPECT_EQ(gezeichnetesHindernis({201, 60}, {203, 95}, Raster{}), (Rechteck{201, 60, 203, 95}));
}

TEST(Probekopie, bildnameWirdAbsolutSonstBleibtAllesGleich)
{
    // A relative picture name is joined to the folder of the level's path, and every other byte of
    // the text must survive.
    const std::string text = "[Level]\nBitmap=bild.jpg\n[2]\nLeft=7\n";
    const LevelDokument kopie = probekopie(LevelDokument(text), "/a/b/level.qv");
    EXPECT_EQ(kopie.bytes(), "[Level]\nBitmap=/a/b/bild.jpg\n[2]\nLeft=7\n");
    // The ".." is resolved in the text of the path itself: /a/b/../x becomes /a/x.
    EXPECT_EQ(probekopie(LevelDokument("[Level]\nBitmap=../x/bild.jpg\n"), "/a/b/level.qv").inhalt().bitmap, "/a/x/bild.jpg");
    // An absolute name, an empty one and a missing one each leave the bytes untouched.
    for (const std::string unveraendert : {"[Level]\nBitmap=/c/bild.jpg\n", "[Level]\nBitmap=\n", "[2]\nLeft=1\n"})
        EXPECT_EQ(probekopie(LevelDokument(unveraendert), "/a/b/level.qv").bytes(), unveraendert);
    EXPECT_EQ(probekopie(LevelDokument(text), "").bytes(), text) << "a level never saved has no folder";
}

} // namespace
} // namespace quorvel::editor
