// Checks the game's committed pictures and sounds in assets/: formats, sizes, pads, transparent colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#ifndef QUORVEL_ASSETS_DIR
#error "QUORVEL_ASSETS_DIR must name the assets folder"
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the asset files as raw bytes and compares their structure and content with tables of
// expected values. A file is loaded whole, a bounds-checked reader picks numbers and text out of
// it, and for bitmaps a parser turns palette and rows into a top-down grid of colours that the pad
// and sprite tests look at. The icon test uses the same bitmap parser with its own offsets, while
// the PNG and sound tests walk their formats directly. Most tables feed a parameterised test, and
// the last test reuses two of them to check the resource list.
std::string assetPfad(const std::string& name) {
    return std::string(QUORVEL_ASSETS_DIR) + "/" + name;
}

// The whole file, or nothing if it cannot be opened.
std::optional<Bytes> leseDatei(const std::string& name) {
    std::ifstream datei(assetPfad(name), std::ios::binary);
    if (!datei) {
        return std::nullopt;
    }
    // The stream buffer iterators copy bytes unchanged, without skipping whitespace. An empty file
    // gives an empty vector, which is not the same as nothing.
    return Bytes(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
}

// Little-endian reads that never run past the end: a read out of range yields 0 and clears ok.
class Leser {
public:
    // Keeps only a reference, so the bytes must outlive the reader.
    explicit Leser(const Bytes& daten) : daten_(daten) {}

    // Once cleared, the flag stays cleared, so a single check after a group of reads covers the
    // whole group.
    bool ok() const { return ok_; }

    std::uint32_t zahl(std::size_t stelle, int bytes) {
        // Compares with the bytes left instead of adding to stelle, because the sum could wrap
        // around for a huge offset and pass.
        if (stelle > daten_.size() || static_cast<std::size_t>(bytes) > daten_.size() - stelle) {
            ok_ = false;
            return 0;
        }
        std::uint32_t wert = 0;
        // Starts at the last byte, the most significant one: the bytes 10 27 (hex) become 0x27,
        // then 0x2710, which is 10000. Four bytes are the most that wert can hold.
        for (int i = bytes - 1; i >= 0; --i) {
            wert = wert << 8 | daten_[stelle + static_cast<std::size_t>(i)];
        }
        return wert;
    }
    std::uint8_t u8(std::size_t stelle) { return static_cast<std::uint8_t>(zahl(stelle, 1)); }
    std::uint16_t u16(std::size_t stelle) { return static_cast<std::uint16_t>(zahl(stelle, 2)); }
    std::uint32_t u32(std::size_t stelle) { return zahl(stelle, 4); }
    // Keeps the sign of the stored number: four FF bytes give -1. Bitmap heights need this, as a
    // negative one means top-down rows.
    std::int32_t i32(std::size_t stelle) { return static_cast<std::int32_t>(zahl(stelle, 4)); }
    std::string text(std::size_t stelle, std::size_t laenge) {
        // Same rule as for numbers: a range that doesn't fit gives an empty text, not a shortened
        // one, and clears ok.
        if (stelle > daten_.size() || laenge > daten_.size() - stelle) {
            ok_ = false;
            return {};
        }
        return std::string(daten_.begin() + static_cast<std::ptrdiff_t>(stelle),
                           daten_.begin() + static_cast<std::ptrdiff_t>(stelle + laenge));
    }

private:
    const Bytes& daten_;
    bool ok_ = true;
};

// The channels are ints, not bytes, so that Bitmap::at can return -1, a value that equals no
// colour read from a file.
struct Farbe {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Farbe&) const = default;
};

// GoogleTest prints colours through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& aus, const Farbe& f) {
    return aus << "(" << f.r << "," << f.g << "," << f.b << ")";
}

constexpr Farbe Weiss{255, 255, 255};
constexpr Farbe MarkerGrau{160, 160, 164};

// Bytes in one stored row, rounded up to a multiple of four as BMP demands. 25 pixels at 4 bits
// are 100 bits, (100 + 31) / 32 = 4 words, so 16 bytes; at 24 bits the 75 bytes become 76.
std::size_t zeilenBreite(std::int32_t breite, int bpp) {
    return (static_cast<std::size_t>(breite) * static_cast<std::size_t>(bpp) + 31) / 32 * 4;
}

// The header fields of a BITMAPINFOHEADER, its palette and its pixels, top row first.
struct Bitmap {
    std::uint32_t kopfGroesse = 0;
    std::int32_t breite = 0;
    std::int32_t hoehe = 0; // as stored: positive means bottom-up rows
    std::uint16_t ebenen = 0;
    std::uint16_t bpp = 0;
    std::uint32_t kompression = 0;
    std::uint32_t farbenBenutzt = 0;
    std::vector<Farbe> palette;
    std::vector<Farbe> pixel;

    // The pixel at x, y (y from the top); a colour no file can hold when outside the picture.
    Farbe at(int x, int y) const {
        const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x);
        // x needs its own upper check: in a picture 25 wide, (25, 0) would give index 25, the
        // first pixel of the next row. A y too large shows in the index. Negative values make the
        // index meaningless, but it isn't used then.
        if (x < 0 || x >= breite || y < 0 || i >= pixel.size()) {
            ADD_FAILURE() << "pixel " << x << "," << y << " is outside the picture";
            return {-1, -1, -1};
        }
        return pixel[i];
    }
};

// Reads the info header at stelle and the palette and rows that follow at the given offsets.
// Returns an error text, or nothing when the bitmap was read completely.
std::optional<std::string> leseBitmapInfo(Leser& leser, std::size_t stelle, std::size_t pixelStelle,
                                          int zeilen, Bitmap& bild) {
    bild.kopfGroesse = leser.u32(stelle);
    bild.breite = leser.i32(stelle + 4);
    bild.hoehe = leser.i32(stelle + 8);
    bild.ebenen = leser.u16(stelle + 12);
    bild.bpp = leser.u16(stelle + 14);
    bild.kompression = leser.u32(stelle + 16);
    bild.farbenBenutzt = leser.u32(stelle + 32);
    // One check covers the seven reads above, before any of their values is used.
    if (!leser.ok()) {
        return "truncated info header";
    }
    if (bild.kopfGroesse != 40 || bild.kompression != 0) {
        return "not an uncompressed bitmap with a 40-byte info header";
    }
    // Tests zeilen, not the stored height, since an icon stores twice its picture's height. A
    // top-down bitmap, whose height is negative, is refused here as well. The upper limits also
    // bound the work of the loops below.
    if (bild.breite <= 0 || bild.breite > 4096 || zeilen <= 0 || zeilen > 4096) {
        return "implausible size";
    }
    if (bild.bpp != 4 && bild.bpp != 8 && bild.bpp != 24) {
        return "unsupported depth " + std::to_string(bild.bpp);
    }
    std::size_t paletteGroesse = 0;
    if (bild.bpp <= 8) {
        // A count of 0 stands for the full palette: 16 entries at 4 bits, 256 at 8 bits.
        paletteGroesse = bild.farbenBenutzt != 0 ? bild.farbenBenutzt : (1u << bild.bpp);
        // Must come before the loop: the count is any 32-bit number from the file and could
        // otherwise ask for billions of entries.
        if (paletteGroesse > (1u << bild.bpp)) {
            return "palette larger than the depth allows";
        }
    }
    for (std::size_t i = 0; i < paletteGroesse; ++i) {
        // Entries take four bytes in the order blue, green, red, unused, and start right after the
        // info header, hence the swapped offsets below.
        const std::size_t p = stelle + bild.kopfGroesse + 4 * i;
        bild.palette.push_back({leser.u8(p + 2), leser.u8(p + 1), leser.u8(p)});
    }
    if (!leser.ok()) {
        return "truncated palette";
    }
    const std::size_t zeile = zeilenBreite(bild.breite, bild.bpp);
    bild.pixel.clear();
    for (int y = 0; y < zeilen; ++y) {
        // The last stored row is the top one. With 15 rows of 16 bytes, y = 0 starts 14 * 16 = 224
        // bytes into the pixels and y = 14 at their beginning.
        const std::size_t anfang = pixelStelle + static_cast<std::size_t>(zeilen - 1 - y) * zeile; // bottom-up
        for (int x = 0; x < bild.breite; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            if (bild.bpp == 24) {
                const std::size_t p = anfang + 3 * ux;
                bild.pixel.push_back({leser.u8(p + 2), leser.u8(p + 1), leser.u8(p)});
                continue;
            }
            std::size_t index = 0;
            if (bild.bpp == 8) {
                index = leser.u8(anfang + ux);
            } else {
                const std::uint8_t byte = leser.u8(anfang + ux / 2);
                // Two pixels share a byte, the left one in the high half: x = 4 and x = 5 both
                // read byte 2, first its upper and then its lower four bits.
                index = (x % 2 == 0) ? byte >> 4 : byte & 0x0F;
            }
            // A palette may be shorter than the depth allows, so an index read from the file can
            // point beyond it.
            if (index >= bild.palette.size()) {
                return "pixel index outside the palette";
            }
            bild.pixel.push_back(bild.palette[index]);
        }
    }
    // Reads past the end gave zeros and let the loops run on, so missing rows are noticed only
    // here.
    if (!leser.ok()) {
        return "truncated pixel rows";
    }
    return std::nullopt;
}

struct BmpDatei {
    std::string signatur;
    std::uint32_t dateiGroesse = 0;
    std::uint32_t pixelStelle = 0;
    Bitmap bild;
};

// A .bmp file; fehler names the first structural fault.
std::optional<BmpDatei> leseBmp(const Bytes& daten, std::string& fehler) {
    Leser leser(daten);
    BmpDatei datei;
    datei.signatur = leser.text(0, 2);
    datei.dateiGroesse = leser.u32(2);
    datei.pixelStelle = leser.u32(10);
    // The height lies 8 bytes into the info header, which starts at 14. It is read ahead because
    // the parser wants the number of rows from its caller.
    const std::int32_t hoehe = leser.i32(22);
    // ok is tested first in effect for short files: their failed reads yield 0 or an empty text,
    // which must not be taken for header values.
    if (!leser.ok() || datei.signatur != "BM") {
        fehler = "no BM file header";
        return std::nullopt;
    }
    if (auto f = leseBitmapInfo(leser, 14, datei.pixelStelle, hoehe, datei.bild)) {
        fehler = *f;
        return std::nullopt;
    }
    return datei;
}

// ---------------------------------------------------------------------------
// Bitmaps: header, depth and palette
// ---------------------------------------------------------------------------

struct BildFall {
    const char* datei;
    int breite;
    int hoehe;
    int bpp;
    std::uint32_t paletteGroesse; // 0 for true colour
};

// GoogleTest finds this by overload and shows the file name for a parameter; without it the struct
// would be printed as raw bytes.
void PrintTo(const BildFall& fall, std::ostream* aus) { *aus << fall.datei; }

const BildFall bildFaelle[] = {
    {"bilder/taxi.bmp", 25, 15, 4, 16},        {"bilder/expl.bmp", 25, 15, 8, 256},
    {"bilder/alien.bmp", 20, 20, 8, 256},      {"bilder/ziel.bmp", 20, 20, 4, 16},
    {"bilder/taxi_design.bmp", 25, 15, 24, 0}, {"bilder/pad2.bmp", 50, 9, 4, 16},
    {"bilder/pad3.bmp", 50, 9, 4, 16},         {"bilder/pad4.bmp", 50, 9, 4, 16},
    {"bilder/pad5.bmp", 50, 9, 4, 16},         {"bilder/pad6.bmp", 50, 9, 4, 16},
    {"bilder/pad7.bmp", 50, 9, 4, 16},         {"bilder/pad8.bmp", 50, 9, 4, 16},
    {"bilder/pad9.bmp", 50, 9, 4, 16},
};

// Makes a test name from a path, as GoogleTest takes only letters, digits and underscores:
// "bilder/taxi.bmp" becomes "taxi_bmp". Two entries of one table must not end up with the same
// name.
std::string dateiName(const char* pfad) {
    std::string name(pfad);
    // Without a slash find_last_of returns npos, and npos + 1 is 0, so the whole text is kept.
    name = name.substr(name.find_last_of('/') + 1);
    // isalnum is undefined for negative values, which a plain char can have.
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

class BildFormat : public ::testing::TestWithParam<BildFall> {};

TEST_P(BildFormat, HeaderDepthAndPaletteMatch) {
    const BildFall& fall = GetParam();
    const auto daten = leseDatei(fall.datei);
    // An ASSERT, not an EXPECT: the lines below dereference the result and can't run without it.
    ASSERT_TRUE(daten) << "cannot open " << assetPfad(fall.datei);
    std::string fehler;
    const auto bmp = leseBmp(*daten, fehler);
    ASSERT_TRUE(bmp) << fehler;

    EXPECT_EQ(bmp->dateiGroesse, daten->size());
    EXPECT_EQ(bmp->bild.ebenen, 1);
    EXPECT_EQ(bmp->bild.breite, fall.breite);
    EXPECT_EQ(bmp->bild.hoehe, fall.hoehe) << "rows must be stored bottom-up";
    EXPECT_EQ(bmp->bild.bpp, fall.bpp);
    // The file must state its palette size outright; the parser would take 0 for a full palette,
    // this test doesn't.
    EXPECT_EQ(bmp->bild.farbenBenutzt, fall.paletteGroesse);
    // The pixels must follow the palette without a gap: 54 for true colour, 118 with 16 colours,
    // 1078 with 256.
    EXPECT_EQ(bmp->pixelStelle, 14u + 40u + 4u * fall.paletteGroesse);
    // Nothing may follow the last row. For taxi.bmp that means 118 + 16 * 15 = 358 bytes.
    EXPECT_EQ(bmp->pixelStelle + zeilenBreite(fall.breite, fall.bpp) * static_cast<std::size_t>(fall.hoehe),
              daten->size());
}

INSTANTIATE_TEST_SUITE_P(Bilder, BildFormat, ::testing::ValuesIn(bildFaelle),
                         [](const auto& info) { return dateiName(info.param.datei); });

// ---------------------------------------------------------------------------
// Landing pads: every pixel of the pattern, exactly two colours
// ---------------------------------------------------------------------------

struct PadFall {
    int nummer;
    Farbe rahmen;
    Farbe fuellung;
};

void PrintTo(const PadFall& fall, std::ostream* aus) { *aus << "pad" << fall.nummer; }

const PadFall padFaelle[] = {
    {2, {0, 0, 255}, {148, 148, 255}},   {3, {189, 66, 66}, {231, 173, 173}},
    {4, {74, 181, 123}, {181, 222, 198}}, {5, {181, 148, 74}, {222, 214, 181}},
    {6, {222, 181, 82}, {255, 255, 222}}, {7, {82, 222, 140}, {222, 255, 247}},
    {8, {255, 99, 99}, {255, 255, 255}},  {9, {0, 0, 255}, {206, 214, 255}},
};

// Rows 1 and 2 have framed ends, row 3 is all frame, rows 4 to 9 a comb of every third column.
bool istRahmen(int zeile, int spalte) {
    // Rows count from 1 and columns from 0, so callers add 1 to a y taken from the picture.
    if (zeile <= 2) {
        return spalte == 0 || spalte == 49;
    }
    if (zeile == 3) {
        return true;
    }
    // Column 48 is the last frame column here; 49 % 3 is 1, so the right edge of the comb rows has
    // the fill colour.
    return spalte % 3 == 0;
}

class PadMuster : public ::testing::TestWithParam<PadFall> {};

TEST_P(PadMuster, EveryPixelFollowsThePattern) {
    const PadFall& fall = GetParam();
    const std::string name = "bilder/pad" + std::to_string(fall.nummer) + ".bmp";
    const auto daten = leseDatei(name);
    ASSERT_TRUE(daten) << "cannot open " << assetPfad(name);
    std::string fehler;
    const auto bmp = leseBmp(*daten, fehler);
    ASSERT_TRUE(bmp) << fehler;
    // The loops below use fixed limits, so a picture of another size must end the test first.
    ASSERT_EQ(bmp->bild.breite, 50);
    ASSERT_EQ(bmp->bild.hoehe, 9);

    int falsch = 0;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 50; ++x) {
            const Farbe erwartet = istRahmen(y + 1, x) ? fall.rahmen : fall.fuellung;
            // The count goes up only for a wrong pixel, thanks to the order of the condition, and
            // only the first five are reported. The total is checked after the loops.
            if (bmp->bild.at(x, y) != erwartet && ++falsch <= 5) {
                ADD_FAILURE() << "row " << y + 1 << " column " << x << ": " << bmp->bild.at(x, y)
                              << " instead of " << erwartet;
            }
        }
    }
    EXPECT_EQ(falsch, 0);
}

INSTANTIATE_TEST_SUITE_P(Pads, PadMuster, ::testing::ValuesIn(padFaelle),
                         [](const auto& info) { return "pad" + std::to_string(info.param.nummer); });

// ---------------------------------------------------------------------------
// Sprites: the transparent colour surrounds the figure and nothing else uses it
// ---------------------------------------------------------------------------

struct SpriteFall {
    const char* datei;
    Farbe transparent;
    bool randFrei; // the whole border is transparent, not only the bottom-left pixel
};

void PrintTo(const SpriteFall& fall, std::ostream* aus) { *aus << fall.datei; }

const SpriteFall spriteFaelle[] = {
    {"bilder/taxi.bmp", Weiss, true},   {"bilder/taxi_design.bmp", Weiss, true},
    {"bilder/expl.bmp", Weiss, true},   {"bilder/alien.bmp", MarkerGrau, false},
    {"bilder/ziel.bmp", Weiss, false},
};

class SpriteTransparenz : public ::testing::TestWithParam<SpriteFall> {};

TEST_P(SpriteTransparenz, BackgroundIsTheTransparentColour) {
    const SpriteFall& fall = GetParam();
    const auto daten = leseDatei(fall.datei);
    ASSERT_TRUE(daten) << "cannot open " << assetPfad(fall.datei);
    std::string fehler;
    const auto bmp = leseBmp(*daten, fehler);
    ASSERT_TRUE(bmp) << fehler;
    const Bitmap& bild = bmp->bild;
    const int w = bild.breite;
    const int h = bild.hoehe;

    // Checked for each sprite, including those whose figure may touch the border elsewhere.
    EXPECT_EQ(bild.at(0, h - 1), fall.transparent) << "bottom-left pixel";
    if (fall.randFrei) {
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(bild.at(x, 0), fall.transparent) << "top row, column " << x;
            EXPECT_EQ(bild.at(x, h - 1), fall.transparent) << "bottom row, column " << x;
        }
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(bild.at(0, y), fall.transparent) << "left column, row " << y;
            EXPECT_EQ(bild.at(w - 1, y), fall.transparent) << "right column, row " << y;
        }
    }

    // Flood the transparent colour in from the border: a transparent pixel that the flood
    // does not reach would be a hole punched into the figure.
    std::vector<bool> erreicht(static_cast<std::size_t>(w * h), false);
    // Pixels still to be visited, used as a stack. Corners go in twice, which does no harm because
    // a reached pixel is skipped.
    std::vector<std::pair<int, int>> offen;
    for (int x = 0; x < w; ++x) {
        offen.emplace_back(x, 0);
        offen.emplace_back(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        offen.emplace_back(0, y);
        offen.emplace_back(w - 1, y);
    }
    while (!offen.empty()) {
        // Copies the pair; a reference into the vector would dangle after pop_back.
        const auto [x, y] = offen.back();
        offen.pop_back();
        // Must come before the index and before at, which reports a test failure for a position
        // outside the picture.
        if (x < 0 || y < 0 || x >= w || y >= h) {
            continue;
        }
        const auto i = static_cast<std::size_t>(y * w + x);
        // Skipping reached pixels is what ends the loop: a pixel adds its neighbours at most once.
        if (erreicht[i] || bild.at(x, y) != fall.transparent) {
            continue;
        }
        erreicht[i] = true;
        // Spreads to four neighbours, not diagonally, so a transparent pixel that meets the
        // outside only at a corner counts as a hole.
        offen.insert(offen.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    int figur = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (bild.at(x, y) != fall.transparent) {
                ++figur;
            } else {
                EXPECT_TRUE(erreicht[static_cast<std::size_t>(y * w + x)])
                    << "transparent colour inside the figure at " << x << "," << y;
            }
        }
    }
    // At least an eighth must be figure: 46 of the 375 pixels in a 25 x 15 picture. An entirely
    // transparent picture would pass the checks above.
    EXPECT_GE(figur, w * h / 8) << "the picture shows hardly anything";
}

INSTANTIATE_TEST_SUITE_P(Sprites, SpriteTransparenz, ::testing::ValuesIn(spriteFaelle),
                         [](const auto& info) { return dateiName(info.param.datei); });

// ---------------------------------------------------------------------------
// Icons
// ---------------------------------------------------------------------------

TEST(Icon, IsOne32x32ImageWith16ColoursAndAMask) {
    const auto daten = leseDatei("bilder/quorvel.ico");
    ASSERT_TRUE(daten) << "cannot open quorvel.ico";
    Leser leser(*daten);
    EXPECT_EQ(leser.u16(0), 0);
    EXPECT_EQ(leser.u16(2), 1) << "type: icon";
    // The offsets below belong to the first directory entry, which starts at byte 6, and the size
    // check expects its image to end the file. Both hold only for a single image.
    ASSERT_EQ(leser.u16(4), 1) << "number of images";
    EXPECT_EQ(leser.u8(6), 32);
    EXPECT_EQ(leser.u8(7), 32);
    EXPECT_EQ(leser.u8(8), 16) << "colour count";
    EXPECT_EQ(leser.u16(10), 1) << "planes";
    EXPECT_EQ(leser.u16(12), 4) << "bits per pixel";
    const std::uint32_t groesse = leser.u32(14);
    const std::uint32_t stelle = leser.u32(18);
    // Size and offset are used for further positions from here on, so they must have been read
    // properly.
    ASSERT_TRUE(leser.ok());
    ASSERT_EQ(static_cast<std::size_t>(stelle) + groesse, daten->size());

    // The image: XOR bitmap of twice the height, 16-entry palette, 1-bit AND mask after it.
    const std::uint32_t paletteBytes = 16 * 4;
    // 16 bytes times 32 rows are 512; the mask takes 4 times 32, 128. With header and palette the
    // image has 40 + 64 + 512 + 128 = 744 bytes.
    const std::size_t xorBytes = zeilenBreite(32, 4) * 32;
    const std::size_t andBytes = zeilenBreite(32, 1) * 32;
    EXPECT_EQ(groesse, 40 + paletteBytes + xorBytes + andBytes);
    EXPECT_EQ(leser.i32(stelle + 8), 64) << "info header height covers image and mask";
    Bitmap bild;
    // Passes 32 rows although the header says 64, so the parser reads the colour image and stops
    // before the mask.
    const auto fehler = leseBitmapInfo(leser, stelle, stelle + 40 + paletteBytes, 32, bild);
    ASSERT_FALSE(fehler) << *fehler;
    EXPECT_EQ(bild.breite, 32);
    EXPECT_EQ(bild.bpp, 4);
    EXPECT_EQ(bild.palette.size(), 16u);

    // Mask bit 1 is transparent; rows are bottom-up like the image.
    const std::size_t maske = stelle + 40 + paletteBytes + xorBytes;
    const auto transparent = [&](int x, int y) {
        const std::size_t zeile = maske + static_cast<std::size_t>(31 - y) * zeilenBreite(32, 1);
        // The leftmost pixel is the highest bit of its byte: x = 16 reads byte 2 and shifts it by
        // 7.
        return (leser.u8(zeile + static_cast<std::size_t>(x / 8)) >> (7 - x % 8) & 1) != 0;
    };
    EXPECT_TRUE(transparent(0, 0));
    EXPECT_TRUE(transparent(31, 31));
    EXPECT_FALSE(transparent(16, 16)) << "the middle shows the taxi";
    // Needed after the mask checks: a read past the end gives 0, which would look like an opaque
    // pixel.
    EXPECT_TRUE(leser.ok());
}

TEST(Icon, LargePngIs256x256Rgba) {
    const auto daten = leseDatei("bilder/quorvel-256.png");
    ASSERT_TRUE(daten) << "cannot open quorvel-256.png";
    Leser leser(*daten);
    EXPECT_EQ(leser.text(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    // The first chunk starts after the 8-byte signature with a 4-byte length, so its type is at 12
    // and its data at 16: width, height, then depth and colour type.
    EXPECT_EQ(leser.text(12, 4), "IHDR");
    // PNG numbers are big-endian.
    const auto gross = [&](std::size_t stelle) {
        // Each byte is widened to 32 unsigned bits before the shift; as a plain int, a large first
        // byte would be shifted into the sign.
        return std::uint32_t{leser.u8(stelle)} << 24 | std::uint32_t{leser.u8(stelle + 1)} << 16 |
               std::uint32_t{leser.u8(stelle + 2)} << 8 | std::uint32_t{leser.u8(stelle + 3)};
    };
    EXPECT_EQ(gross(16), 256u);
    EXPECT_EQ(gross(20), 256u);
    EXPECT_EQ(leser.u8(24), 8) << "bits per channel";
    EXPECT_EQ(leser.u8(25), 6) << "colour type RGBA";
    // The closing chunk ends with its type and a 4-byte checksum, which puts the type 8 bytes
    // before the end. In a shorter file the subtraction wraps and text refuses the offset.
    EXPECT_EQ(leser.text(daten->size() - 8, 4), "IEND");
    EXPECT_TRUE(leser.ok());
}

// ---------------------------------------------------------------------------
// Sounds
// ---------------------------------------------------------------------------

struct KlangFall {
    const char* datei;
    int kanaele;
    std::uint32_t abtastrate;
    int bits;
    double sekunden;
};

void PrintTo(const KlangFall& fall, std::ostream* aus) { *aus << fall.datei; }

const KlangFall klangFaelle[] = {
    {"sounds/sound1.wav", 1, 22050, 8, 5.29},  // crash
    {"sounds/sound2.wav", 2, 11025, 8, 1.62},  // win fanfare
    {"sounds/sound4.wav", 1, 11025, 16, 0.97}, // landing
};

class KlangFormat : public ::testing::TestWithParam<KlangFall> {};

TEST_P(KlangFormat, PcmFormatLengthAndLevels) {
    const KlangFall& fall = GetParam();
    const auto daten = leseDatei(fall.datei);
    ASSERT_TRUE(daten) << "cannot open " << assetPfad(fall.datei);
    Leser leser(*daten);
    ASSERT_EQ(leser.text(0, 4), "RIFF");
    ASSERT_EQ(leser.text(8, 4), "WAVE");
    EXPECT_EQ(leser.u32(4) + 8u, daten->size());

    std::optional<std::size_t> format;
    std::optional<std::pair<std::size_t, std::uint32_t>> samples; // start, length
    // Walks the chunks after the 12-byte RIFF header, as others may stand before or between the
    // two wanted. The condition leaves room for a chunk's 8-byte head, so the subtraction in the
    // length check can't wrap.
    for (std::size_t stelle = 12; stelle + 8 <= daten->size();) {
        const std::string art = leser.text(stelle, 4);
        const std::uint32_t laenge = leser.u32(stelle + 4);
        ASSERT_LE(laenge, daten->size() - stelle - 8) << "chunk " << art << " runs past the end";
        if (art == "fmt ") {
            // The format fields read later reach up to byte 16 of the chunk.
            ASSERT_GE(laenge, 16u);
            format = stelle + 8;
        } else if (art == "data") {
            samples = {stelle + 8, laenge};
        }
        // A chunk of odd length is followed by a pad byte not counted in it: length 5 moves on by
        // 14.
        stelle += 8 + laenge + (laenge % 2);
    }
    ASSERT_TRUE(format) << "no fmt chunk";
    ASSERT_TRUE(samples) << "no data chunk";

    const std::size_t f = *format;
    EXPECT_EQ(leser.u16(f), 1) << "format tag: PCM";
    EXPECT_EQ(leser.u16(f + 2), fall.kanaele);
    EXPECT_EQ(leser.u32(f + 4), fall.abtastrate);
    EXPECT_EQ(leser.u16(f + 14), fall.bits);
    // Bytes of one frame, a sample for each channel: 2 for 8-bit stereo and also for 16-bit mono.
    const std::uint32_t block = static_cast<std::uint32_t>(fall.kanaele * fall.bits / 8);
    EXPECT_EQ(leser.u16(f + 12), block) << "block align";
    EXPECT_EQ(leser.u32(f + 8), fall.abtastrate * block) << "bytes per second";

    const std::size_t anfang = samples->first;
    const std::uint32_t laenge = samples->second;
    ASSERT_EQ(laenge % block, 0u);
    const std::size_t frames = laenge / block;
    // Allows 5 ms, about 110 frames at 22050 per second, since the table's times are rounded.
    EXPECT_NEAR(static_cast<double>(frames) / fall.abtastrate, fall.sekunden, 0.005);
    // The checks of the first and last frame need at least one; with none, the index of the last
    // would wrap.
    ASSERT_GT(frames, 0u);

    // Samples as fractions of full scale; silence is 0.
    const auto wert = [&](std::size_t index) {
        // 8-bit WAV samples are unsigned around 128, so 0 becomes -1.0 and 128 exactly 0. 16-bit
        // ones are signed, hence the cast below.
        if (fall.bits == 8) {
            return (leser.u8(anfang + index) - 128) / 128.0;
        }
        return static_cast<std::int16_t>(leser.u16(anfang + 2 * index)) / 32768.0;
    };
    const std::size_t anzahl = frames * static_cast<std::size_t>(fall.kanaele);
    double spitze = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        spitze = std::max(spitze, std::abs(wert(i)));
    }
    for (int k = 0; k < fall.kanaele; ++k) {
        const auto uk = static_cast<std::size_t>(k);
        EXPECT_EQ(wert(uk), 0.0) << "starts with a click in channel " << k;
        // Samples of the channels alternate, so the last frame starts kanaele samples before the
        // end. In stereo, channel 0 is at anzahl - 2 and channel 1 at anzahl - 1.
        EXPECT_EQ(wert(anzahl - static_cast<std::size_t>(fall.kanaele) + uk), 0.0)
            << "ends with a click in channel " << k;
    }
    // The lower bound keeps log10 away from 0 for a silent file, which then comes out at -180 dB
    // and fails as too quiet. The limits below admit peaks from about 0.50 to 0.89 of full scale.
    const double dezibel = 20 * std::log10(std::max(spitze, 1e-9));
    EXPECT_GT(dezibel, -6.0) << "too quiet";
    EXPECT_LT(dezibel, -1.0) << "too close to clipping";
    EXPECT_TRUE(leser.ok());
}

INSTANTIATE_TEST_SUITE_P(Klaenge, KlangFormat, ::testing::ValuesIn(klangFaelle),
                         [](const auto& info) { return dateiName(info.param.datei); });

// ---------------------------------------------------------------------------
// The resource file lists every picture and sound
// ---------------------------------------------------------------------------

TEST(Ressourcen, QrcListsEveryAsset) {
    const auto daten = leseDatei("assets.qrc");
    ASSERT_TRUE(daten) << "cannot open assets.qrc";
    const std::string qrc(daten->begin(), daten->end());
    EXPECT_NE(qrc.find("<qresource prefix=\"/\">"), std::string::npos);

    // The icons are in neither table and are named here; the rest comes from the tables, so a new
    // entry there must be in the resource file too. Entries that only the resource file has go
    // unnoticed.
    std::vector<std::string> dateien = {"bilder/quorvel.ico", "bilder/quorvel-256.png"};
    for (const auto& fall : bildFaelle) {
        dateien.emplace_back(fall.datei);
    }
    for (const auto& fall : klangFaelle) {
        dateien.emplace_back(fall.datei);
    }
    for (const auto& datei : dateien) {
        // Searches for the exact text, so a file element with an attribute or spaces around the
        // path counts as missing.
        EXPECT_NE(qrc.find("<file>" + datei + "</file>"), std::string::npos) << datei << " is missing";
    }
}

} // namespace
