// The level generator: shipped levels are reproduced from their descriptions, pictures and obstacles agree, bad descriptions are refused.
#include "levelbau/beschreibung.h"
#include "levelbau/leveltext.h"
#include "levelbau/malen.h"
#include "malerei/bilddatei.h"

#include "bild/bildladen.h"
#include "level/levelinfo.h"
#include "level/levelleser.h"

#include "testhilfe/dateiinhalt.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::levelbau {
namespace {

namespace fs = std::filesystem;
using malerei::bmpBytes;
using malerei::jpegBytes;

// The build supplies this folder. The level files and pictures lie in it, their descriptions in
// its subfolder src.
const fs::path LevelOrdner = QUORVEL_LEVELS_DIR;

using quorvel::test::liesDatei;

// Directory order is unspecified, so the list is sorted to give every run the same order of cases
// and messages.
std::vector<fs::path> beschreibungen()
{
    std::vector<fs::path> liste;
    for (const fs::directory_entry& e : fs::directory_iterator(LevelOrdner / "src"))
        if (e.path().extension() == ".txt")
            liste.push_back(e.path());
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Pixels that the level file's obstacles cover, as the game reads that file.
std::vector<bool> hindernisMaske(const LevelInhalt& level)
{
    // One flag per picture pixel, row by row: pixel (x, y) is at y * BildBreite + x. Callers must
    // index it the same way.
    std::vector<bool> maske(BildBreite * BildHoehe, false);
    for (const Hindernis& h : level.hindernisse) {
        // The reader also returns obstacles above Anzahl, but the game doesn't test those, so they
        // must not count as covered.
        if (h.index > level.anzahl)
            continue;
        // Each pixel is treated as a square of side 1. Because the overlap is strict, an obstacle
        // from 10 to 20 covers pixels 10 to 19. Parts beyond the picture drop out since the loops
        // stay inside it.
        for (int y = 0; y < BildHoehe; ++y)
            for (int x = 0; x < BildBreite; ++x)
                if (Ueberlappen(h.rechteck, {x, y, x + 1, y + 1}))
                    maske[static_cast<std::size_t>(y) * BildBreite + x] = true;
    }
    return maske;
}

// Every solid pixel of the picture lies in an obstacle and every obstacle pixel is solid.
void erwarteDeckung(const Beschreibung& b, const std::string& name)
{
    // The picture and the obstacles come from the same description by separate ways, the painter
    // and the level text. Comparing them finds a shape that only one of the two handles correctly.
    const Leinwand leinwand = male(b);
    const LevelInhalt level = leseLevelInhalt(levelText(b, name + ".jpg", name));
    const std::vector<bool> maske = hindernisMaske(level);
    // Every deviating pixel is counted but only the first three are reported, since one misplaced
    // shape can differ in thousands. The counter stands behind the && so that matching pixels
    // don't raise it.
    int abweichungen = 0;
    for (int y = 0; y < BildHoehe; ++y)
        for (int x = 0; x < BildBreite; ++x)
            if (leinwand.fest(x, y) != maske[static_cast<std::size_t>(y) * BildBreite + x] && ++abweichungen <= 3)
                ADD_FAILURE() << name << ": pixel (" << x << ", " << y << ") is " << (leinwand.fest(x, y) ? "" : "not ")
                              << "solid in the picture but " << (maske[static_cast<std::size_t>(y) * BildBreite + x] ? "" : "not ")
                              << "in an obstacle";
    EXPECT_EQ(abweichungen, 0) << name;
}

// Every kind of shape at least once (pipes lying and standing), one of them reaching beyond the picture's edges.
constexpr const char* KleineBeschreibung = R"(
name   Probe
samen  5
thema  stadt
himmel #000000 #ffffff
sterne 30
wolken 2
huegel #404040 300 50
mond   600 60 20 #ffffff
fels   -20 450 200 520
boden  200 480 750 500
sims   500 300 600 310 #123456
decke  0 0 300 40
haus   20 200 90 450
saeule 650 -10 700 200
rohr   600 100 640 110
rohr   700 300 712 420
balken 120 60 260 70
container 430 380 520 420
pad 2  100 441
pad 3  300 471
pad 4  520 291
pad 5  250 471
pad 6  400 471
pad 7  600 471
pad 8  450 471
pad 9  500 471
)";

TEST(Levelbau, GeneratorMalsGenauDieHindernisse)
{
    // The small description has shapes that cross the picture's edge, where painter and mask must
    // clip alike.
    erwarteDeckung(leseBeschreibung(KleineBeschreibung, "probe.txt"), "probe");
    // Brick and metal, the styles the editor paints in too, over the picture's edge.
    erwarteDeckung(leseBeschreibung(std::string(KleineBeschreibung) + "ziegel 600 320 760 400\nmetall 330 60 420 180 #808890\n",
                                    "probe.txt"),
                   "probe");
    // The shipped levels go through the same comparison, so a new description in src is covered
    // without a change here.
    for (const fs::path& pfad : beschreibungen())
        erwarteDeckung(leseBeschreibung(liesDatei(pfad), pfad.filename().string()), pfad.stem().string());
}

TEST(Levelbau, LevelDateiSagtWasDieBeschreibungSagt)
{
    const Beschreibung b = leseBeschreibung(KleineBeschreibung, "probe.txt");
    const std::string text = levelText(b, "probe.bmp", "src/probe.txt");
    // rfind with position 0 can match only at the start, so this checks that the text begins with
    // the name line.
    EXPECT_EQ(text.rfind("; Quorvel-Level: Probe\n", 0), 0u) << text;
    const LevelInhalt level = leseLevelInhalt(text);
    EXPECT_EQ(level.bitmap, "probe.bmp");
    // Ten shapes get the indices 0 to 9 in the order of the description, and Anzahl holds the
    // highest index. Hills, moon, stars and clouds are scenery and get none.
    EXPECT_EQ(level.anzahl, 9);
    ASSERT_EQ(level.hindernisse.size(), 10u);
    // Coordinates outside the picture are written as given, not clipped: -20 and 520 here, -10 for
    // the column below.
    EXPECT_EQ(level.hindernisse[0].rechteck, (Rechteck{-20, 450, 200, 520}));
    EXPECT_EQ(level.hindernisse[5].rechteck, (Rechteck{650, -10, 700, 200}));
    EXPECT_EQ(level.hindernisse[9].rechteck, (Rechteck{430, 380, 520, 420}));
    // Pads are numbered from 2, so pads[0] is pad 2 and pads[7] is pad 9.
    EXPECT_EQ(level.pads[0], (Punkt{100, 441}));
    EXPECT_EQ(level.pads[7], (Punkt{500, 471}));

    LevelInfo probe;
    probe.name = "Probe";
    EXPECT_EQ(leseLevelInfo(text), probe) << "only the texts the description gives";

    // The texts come back from [Info] as they were written, quotes and all.
    const struct {
        const char* zeilen;
        LevelInfo info;
    } texte[] = {
        {"beschreibung Hoch hinaus: \"über\" alle Dächer.\nkapitel  Die Stadt \nautor A. B.\n",
         {"Probe", "Hoch hinaus: \"über\" alle Dächer.", "Die Stadt", "A. B."}},
        {"kapitel 'Anflug'\nautor \"\"x\"\"\n", {"Probe", "", "'Anflug'", "\"x\""}},
    };
    // The profile reader strips a pair of quotes around a value, so the writer has to protect
    // texts that have their own. The description reader also takes off one outer pair: ""x"" means
    // "x" with its quotes. Blanks at the end of a text are dropped.
    for (const auto& fall : texte) {
        const Beschreibung mit = leseBeschreibung(std::string(KleineBeschreibung) + fall.zeilen, "probe.txt");
        const std::string mitText = levelText(mit, "probe.bmp", "src/probe.txt");
        EXPECT_EQ(leseLevelInfo(mitText), fall.info) << fall.zeilen;
        EXPECT_EQ(leseLevelInhalt(mitText), level) << "the texts change nothing the game reads";
    }

    // A level without shapes has no obstacle at all, not the point at (0, 0).
    std::string ohneFormen = KleineBeschreibung;
    // Each name removes one line, the first that begins with it. That is why "rohr" stands here
    // twice, for the lying and the standing pipe.
    for (const char* form : {"fels", "boden", "sims", "decke", "haus", "saeule", "rohr", "rohr", "balken", "container"}) {
        const std::size_t pos = ohneFormen.find(std::string("\n") + form + " ");
        // Erasing starts behind the newline that was found and includes the one ending the line,
        // so the neighbouring lines stay apart.
        ohneFormen.erase(pos + 1, ohneFormen.find('\n', pos + 1) - pos);
    }
    // Anzahl has to be written as -1. Leaving it out would read as 0, and index 0 without keys
    // would be an obstacle at the point (0, 0).
    EXPECT_EQ(leseLevelInhalt(levelText(leseBeschreibung(ohneFormen, "leer.txt"), "leer.jpg", "leer.txt")).anzahl, -1);
}

TEST(Levelbau, GelieferteLevelEntstehenNeuAusIhrerBeschreibung)
{
    const std::vector<fs::path> liste = beschreibungen();
    // An empty or wrong folder would otherwise pass with no level compared.
    ASSERT_GE(liste.size(), 8u);
    for (const fs::path& pfad : liste) {
        SCOPED_TRACE(pfad.filename().string());
        const std::string name = pfad.stem().string();
        const Beschreibung b = leseBeschreibung(liesDatei(pfad), "src/" + pfad.filename().string());
        const std::string bildname = name + "." + b.bildtyp;
        // The level file must match byte for byte, so changing a description or the generator
        // means writing the .qv files again. The source path is passed as "src/..." because the
        // text is built with it.
        EXPECT_EQ(levelText(b, bildname, "src/" + pfad.filename().string()), liesDatei(LevelOrdner / (name + ".qv")));

        // The committed picture is the painted one: exact for bitmaps; for JPEG within the codec's loss.
        const std::vector<std::uint8_t> rgb = male(b).rgb();
        const BildErgebnis geladen = ladeHintergrundbild((LevelOrdner / bildname).string());
        ASSERT_TRUE(geladen.bild) << geladen.fehler;
        ASSERT_EQ(geladen.bild->breite, BildBreite);
        ASSERT_EQ(geladen.bild->hoehe, BildHoehe);
        if (b.bildtyp == "bmp") {
            const std::vector<std::uint8_t> bmp = bmpBytes(rgb, BildBreite, BildHoehe);
            EXPECT_EQ(liesDatei(LevelOrdner / bildname), std::string(bmp.begin(), bmp.end()));
        }
        // Sums the absolute differences over all colour channels. The loaded pixels hold red in
        // bits 16 to 23, green in 8 to 15 and blue in 0 to 7. The casts to int let a difference go
        // below zero before abs.
        double summe = 0;
        for (std::size_t i = 0; i < geladen.bild->pixel.size(); ++i) {
            const std::uint32_t p = geladen.bild->pixel[i];
            summe += std::abs(static_cast<int>((p >> 16) & 0xFF) - rgb[i * 3])
                + std::abs(static_cast<int>((p >> 8) & 0xFF) - rgb[i * 3 + 1]) + std::abs(static_cast<int>(p & 0xFF) - rgb[i * 3 + 2]);
        }
        // Dividing by the number of channel values gives the mean error per channel. Below 3 of
        // 255 steps passes: loss from the codec stays small on average, while a different picture
        // moves many pixels far.
        EXPECT_LT(summe / static_cast<double>(rgb.size()), 3.0) << "the picture is not the one the description paints";
    }
}

TEST(Levelbau, BitmapUndJpegLassenSichVomSpielLesen)
{
    // A small picture with a colour in each corner: bottom-up rows, BGR order and row padding must be right.
    const int breite = 5, hoehe = 3;
    // Grey everywhere else, so that a corner colour read from the wrong place stands out.
    std::vector<std::uint8_t> rgb(breite * hoehe * 3, 128);
    const auto setze = [&](int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        rgb[(y * breite + x) * 3] = r;
        rgb[(y * breite + x) * 3 + 1] = g;
        rgb[(y * breite + x) * 3 + 2] = b;
    };
    setze(0, 0, 255, 0, 0);
    setze(4, 0, 0, 255, 0);
    setze(0, 2, 0, 0, 255);
    setze(4, 2, 255, 255, 0);
    // The process id keeps test runs at the same time from writing into each other's folder.
    const fs::path ordner = fs::temp_directory_path() / ("levelbau_test_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const std::vector<std::uint8_t> bmp = bmpBytes(rgb, breite, hoehe);
    // 54 bytes of headers, then three rows. Five pixels take 15 bytes, and bitmap rows are padded
    // to a multiple of 4, which makes 16.
    EXPECT_EQ(bmp.size(), 54u + 3 * 16);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader opens it.
    std::ofstream(ordner / "klein.bmp", std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    const BildErgebnis bild = ladeHintergrundbild((ordner / "klein.bmp").string());
    ASSERT_TRUE(bild.bild) << bild.fehler;
    // The mask leaves out the top byte, which holds no colour. Indices 0 and 4 are the ends of the
    // top row, 10 and 14 those of the bottom row (2 * 5 + x). Swapped rows or swapped red and blue
    // would fail here.
    EXPECT_EQ(bild.bild->pixel[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(bild.bild->pixel[4] & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(bild.bild->pixel[10] & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(bild.bild->pixel[14] & 0xFFFFFF, 0xFFFF00u);

    // A single grey compresses with almost no loss, so a tolerance of 2 is enough for the value
    // read back.
    const std::vector<std::uint8_t> jpeg = jpegBytes(std::vector<std::uint8_t>(64 * 32 * 3, 200), 64, 32);
    EXPECT_EQ(jpeg, jpegBytes(std::vector<std::uint8_t>(64 * 32 * 3, 200), 64, 32)) << "same picture, same bytes";
    std::ofstream(ordner / "grau.jpg", std::ios::binary).write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    const BildErgebnis grau = ladeHintergrundbild((ordner / "grau.jpg").string());
    ASSERT_TRUE(grau.bild) << grau.fehler;
    EXPECT_EQ(grau.bild->breite, 64);
    EXPECT_NEAR(static_cast<int>(grau.bild->pixel[100] & 0xFF), 200, 2);
    fs::remove_all(ordner);
}

TEST(Levelbau, FehlerhafteBeschreibungenWerdenMitZeileAbgelehnt)
{
    const std::string pads = "pad 2 0 400\npad 3 60 400\npad 4 120 400\npad 5 180 400\n"
                             "pad 6 240 400\npad 7 300 400\npad 8 420 400\npad 9 480 400\n";
    // A fault in one line is reported with file and line. A missing name or pad belongs to no
    // line, so those messages give only the file. Faults that show only against the pads, such as
    // a blocked landing, still name the shape's line.
    const struct {
        std::string text;
        std::string meldung;
    } faelle[] = {
        {"name X\n" + pads + "berg 0 0 10 10\n", "probe.txt:10: unknown word 'berg'"},
        {"name X\n" + pads + "fels 0 0 10\n", "probe.txt:10: 'fels' takes 4 to 5 values, not 3"},
        {"name X\n" + pads + "fels 0 0 1o 10\n", "probe.txt:10: '1o' is not a whole number"},
        {"name X\n" + pads + "fels 0 0 +-5 10\n", "probe.txt:10: '+-5' is not a whole number"},
        {"name X\n" + pads + "fels 10 0 10 10\n", "probe.txt:10: a shape needs Right > Left and Bottom > Top"},
        {"name X\n" + pads + "fels 0 0 5000 10\n", "probe.txt:10: 5000 is outside -1000 .. 2000"},
        {"name X\n" + pads + "fels 0 0 10 10 #12345\n", "probe.txt:10: '#12345' is not a colour #rrggbb"},
        {"name X\n" + pads + "thema mond\n", "probe.txt:10: unknown theme 'mond'"},
        {"name X\n" + pads + "qualitaet 40\n", "probe.txt:10: 40 is outside 50 .. 100"},
        {"name X\n" + pads + "pad 9 1 1\n", "probe.txt:10: pad 9 is given twice"},
        {"name X\n" + pads + "weg 9 10\n", "probe.txt:10: 'weg' takes 3 or more values, not 2"},
        {"name X\n" + pads + "weg 9 10 20 30\n", "probe.txt:10: 'weg' takes a pad number and pairs of x y"},
        {"name X\n" + pads + "weg 1 10 10\n", "probe.txt:10: 1 is outside 2 .. 9"},
        {pads, "probe.txt: the level has no 'name'"},
        {"name X\n" + pads + "kapitel ; none\n", "probe.txt:10: 'kapitel' needs a text"},
        {"name X\n" + pads + "autor \"\"\n", "probe.txt:10: 'autor' needs a text"},
        {"name X\n" + pads + "beschreibung " + std::string(501, 'x') + "\n",
         "probe.txt:10: 'beschreibung' is longer than 500 bytes"},
        {"name X\npad 2 0 400\n", "probe.txt: pad 3 is missing"},
        {"name X\n" + pads + "fels 350 0 370 10 ; over the start\n", "probe.txt:10: the shape covers the taxi's start (363, 4, 388, 19)"},
        {"name X\n" + pads + "fels 0 405 50 420\n", "probe.txt:10: the shape (0, 405, 50, 420) blocks the landing on pad 2"},
        {"name X\n" + pads + "fels 70 385 80 390\n", "probe.txt:10: the shape (70, 385, 80, 390) blocks the landing on pad 3"},
    };
    for (const auto& fall : faelle) {
        try {
            // The call must throw. Returning normally reaches the failure below, and an exception
            // of another type is not caught here and fails the test as well.
            leseBeschreibung(fall.text, "probe.txt");
            ADD_FAILURE() << "accepted: " << fall.meldung;
        } catch (const Beschreibungsfehler& fehler) {
            EXPECT_EQ(fehler.what(), fall.meldung);
        }
    }
    // The counterpart to the refused 40: a value between 50 and 100 is taken over.
    EXPECT_EQ(leseBeschreibung("name X\n" + pads + "qualitaet 80\n", "probe.txt").qualitaet, 80);
    // Beside the pad and below its top the same rock is fine.
    EXPECT_NO_THROW(leseBeschreibung("name X\n" + pads + "fels 0 409 50 420\nfels 100 385 108 399\n", "probe.txt"));
}

TEST(Levelbau, PilotAngabenAusDerBeschreibung)
{
    // The pilot's reader looks for its own words only, so a text without a single pad is accepted
    // here although the level reader would refuse it.
    const PilotAngaben a = lesePilotAngaben("name X ; anything else is skipped\nweg 9 1 2 3 4\nreise 120\nweg 9 5 6\n", "p.txt");
    ASSERT_EQ(a.wege.size(), 2u);
    // Two routes for the same pad stay separate entries in the order of the file. They are neither
    // merged nor replaced, so (5, 6) doesn't join the first route.
    EXPECT_EQ(a.wege[0].pad, 9);
    EXPECT_EQ(a.wege[0].punkte, (std::vector<Punkt>{{1, 2}, {3, 4}}));
    EXPECT_EQ(a.wege[1].punkte, (std::vector<Punkt>{{5, 6}}));
    EXPECT_EQ(a.reise, 120);
}

} // namespace
} // namespace quorvel::levelbau
