// Tests of background-picture loading: extensions, file errors, the bitmap and icon checks, bmp/ico/jpeg decoding.
#include "testhilfe/testjpeg.h"
#include "bild/bildladen.h"
#include "bild/bmp_pruefen.h"
#include "bild/ico_pruefen.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// ---------------------------------------------------------------------------------------------
// Writing fixtures

void haenge16(Bytes& b, const std::uint32_t wert)
{
    // Low byte first, as bmp and ico files store numbers. The casts drop everything above bit 15,
    // so 0x12345678 is appended as 78 56.
    b.push_back(static_cast<std::uint8_t>(wert));
    b.push_back(static_cast<std::uint8_t>(wert >> 8));
}

// Appends the low half before the high half, so the four bytes come out in little-endian order: 40
// becomes 28 00 00 00.
void haenge32(Bytes& b, const std::uint32_t wert)
{
    haenge16(b, wert & 0xFFFF);
    haenge16(b, wert >> 16);
}

// Overwrites four bytes in place, little-endian; the tests use it to damage a finished file one
// field at a time. There is no range check, so stelle + 4 must not exceed b.size(). The value
// 100000 (0x186A0) is written as A0 86 01 00.
void setze32(Bytes& b, const std::size_t stelle, const std::uint32_t wert)
{
    for (int i = 0; i < 4; ++i)
        b[stelle + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(wert >> (8 * i));
}

// The 16-bit counterpart of setze32, for the planes and bits fields. Calling setze32 there would
// also overwrite the neighbouring field, because 26 and 28 are only two bytes apart.
void setze16(Bytes& b, const std::size_t stelle, const std::uint32_t wert)
{
    b[stelle] = static_cast<std::uint8_t>(wert);
    b[stelle + 1] = static_cast<std::uint8_t>(wert >> 8);
}

// Field offsets of a bitmap with a BITMAPINFOHEADER.
constexpr std::size_t feldDatenAb = 10;
// The file header is 14 bytes long, so the info header starts here with its own size. The later
// offsets are 14 plus the position inside the info header, for example 14 + 4 = 18 for the width.
constexpr std::size_t feldKopfGroesse = 14;
constexpr std::size_t feldBreite = 18;
constexpr std::size_t feldHoehe = 22;
constexpr std::size_t feldEbenen = 26;
constexpr std::size_t feldBits = 28;
constexpr std::size_t feldKompression = 30;
// Number of palette colours in use, 32 bytes into the info header.
constexpr std::size_t feldFarben = 46;

// A bitmap file: file header, BITMAPINFOHEADER, palette (0x00RRGGBB entries), pixel data.
Bytes baueBmp(const std::int32_t breite, const std::int32_t hoehe, const std::uint16_t bits,
              const std::uint32_t kompression, const std::vector<std::uint32_t>& palette,
              const Bytes& daten)
{
    // Pixel data follows the palette directly: 54 without a palette, 70 with four colours.
    // Bit-field masks are not counted here, so a test that puts them into daten has to move the
    // offset itself.
    const std::uint32_t datenAb = 14 + 40 + 4 * static_cast<std::uint32_t>(palette.size());
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    haenge32(b, datenAb + static_cast<std::uint32_t>(daten.size()));
    haenge32(b, 0);
    haenge32(b, datenAb);
    haenge32(b, 40);
    // The cast to unsigned keeps the two's complement bits, so a height of -2 is stored as
    // 0xFFFFFFFE, which marks rows stored from the top.
    haenge32(b, static_cast<std::uint32_t>(breite));
    haenge32(b, static_cast<std::uint32_t>(hoehe));
    haenge16(b, 1);
    haenge16(b, bits);
    haenge32(b, kompression);
    haenge32(b, static_cast<std::uint32_t>(daten.size()));
    haenge32(b, 2835);
    haenge32(b, 2835);
    // With an empty palette this writes 0, which the format reads as the default number of colours
    // for the bit depth.
    haenge32(b, static_cast<std::uint32_t>(palette.size()));
    haenge32(b, 0);
    // The mask clears the fourth byte of each entry, which is reserved. Appending 0x00RRGGBB
    // little-endian gives the order blue, green, red that the format wants.
    for (const std::uint32_t farbe : palette)
        haenge32(b, farbe & 0xFFFFFF); // B, G, R, 0
    // The data is taken as given and not compared with width and height, which lets tests build
    // files with too few bytes or with none.
    b.insert(b.end(), daten.begin(), daten.end());
    return b;
}

// Rows of a 24-bit bitmap, bottom row first unless vonOben, each padded to 4 bytes.
Bytes zeilen24(const int breite, const int hoehe, const std::function<std::uint32_t(int, int)>& farbe,
               const bool vonOben = false)
{
    Bytes b;
    for (int i = 0; i < hoehe; ++i) {
        // Maps the storage order to picture rows. With hoehe = 2 and rows from the bottom, i = 0
        // writes y = 1 and i = 1 writes y = 0, so farbe always receives coordinates counted from
        // the top.
        const int y = vonOben ? i : hoehe - 1 - i;
        for (int x = 0; x < breite; ++x) {
            const std::uint32_t f = farbe(x, y);
            b.push_back(static_cast<std::uint8_t>(f));
            b.push_back(static_cast<std::uint8_t>(f >> 8));
            b.push_back(static_cast<std::uint8_t>(f >> 16));
        }
        // The size of the whole buffer can stand in for the size of the row because b starts empty
        // and each earlier row ended on a multiple of 4. Three pixels make 9 bytes and get 3
        // zeros; four pixels make 12 and get none.
        while (b.size() % 4 != 0)
            b.push_back(0);
    }
    return b;
}

// Rows of an 8-bit bitmap, bottom row first, each padded to 4 bytes.
Bytes zeilen8(const int breite, const int hoehe, const std::function<std::uint8_t(int, int)>& index)
{
    Bytes b;
    // Counts down so that index still receives y from the top while the bottom row is written
    // first.
    for (int y = hoehe - 1; y >= 0; --y) {
        for (int x = 0; x < breite; ++x)
            b.push_back(index(x, y));
        // As in zeilen24, the running size gives the remainder of the current row: 5 pixels are
        // followed by 3 zeros.
        while (b.size() % 4 != 0)
            b.push_back(0);
    }
    return b;
}

// The height goes in positive and zeilen24 runs with its default, so header and row order agree on
// bottom-up storage.
Bytes bmp24(const int breite, const int hoehe, const std::function<std::uint32_t(int, int)>& farbe)
{
    return baueBmp(breite, hoehe, 24, 0, {}, zeilen24(breite, hoehe, farbe));
}

// An icon file whose entries are 32-bit pictures given as 0xAARRGGBB, row by row from the top.
struct IconBild {
    // Width and height go into one byte each of the icon directory, so 255 is the largest value
    // stored as itself. pixel must hold at least breite * hoehe entries, because baueIco indexes
    // it unchecked.
    int breite;
    int hoehe;
    std::vector<std::uint32_t> pixel;
};

// Works in two passes: first it builds the bytes of each picture, then it writes the directory,
// which needs their lengths and offsets before the first picture byte appears in the file.
Bytes baueIco(const std::vector<IconBild>& bilder)
{
    std::vector<Bytes> daten;
    for (const IconBild& bild : bilder) {
        Bytes d;
        // The mask has one bit per pixel and rows padded to 32 bits. A width of 2 gives 33 / 32 *
        // 4 = 4 bytes, a width of 33 gives 64 / 32 * 4 = 8.
        const int maskenZeile = (bild.breite + 31) / 32 * 4;
        haenge32(d, 40);
        haenge32(d, static_cast<std::uint32_t>(bild.breite));
        haenge32(d, static_cast<std::uint32_t>(2 * bild.hoehe)); // colour rows plus mask rows
        haenge16(d, 1);
        haenge16(d, 32);
        haenge32(d, 0);
        // Size of colour and mask data together. A 2 x 2 picture has 16 bytes of colour and 8 of
        // mask, 24 in all.
        haenge32(d, static_cast<std::uint32_t>(bild.breite * bild.hoehe * 4 + maskenZeile * bild.hoehe));
        // Both resolutions, the colours used and the important colours stay 0; these four fields
        // complete the 40-byte header.
        for (int i = 0; i < 4; ++i)
            haenge32(d, 0);
        // Rows run bottom-up as in a bitmap. Appending 0xAARRGGBB little-endian yields the byte
        // order blue, green, red, alpha.
        for (int y = bild.hoehe - 1; y >= 0; --y)
            for (int x = 0; x < bild.breite; ++x)
                haenge32(d, bild.pixel[static_cast<std::size_t>(y * bild.breite + x)]);
        // A mask bit of 0 marks a pixel as drawn, so the mask hides nothing and transparency rests
        // on the alpha bytes alone.
        d.insert(d.end(), static_cast<std::size_t>(maskenZeile * bild.hoehe), 0);
        daten.push_back(std::move(d));
    }
    Bytes b;
    haenge16(b, 0);
    haenge16(b, 1); // icon
    haenge16(b, static_cast<std::uint32_t>(bilder.size()));
    // The first picture starts after the 6-byte file header and one 16-byte entry per picture: at
    // 22 for one picture, at 38 for two.
    std::uint32_t stelle = 6 + 16 * static_cast<std::uint32_t>(bilder.size());
    for (std::size_t i = 0; i < bilder.size(); ++i) {
        b.push_back(static_cast<std::uint8_t>(bilder[i].breite));
        b.push_back(static_cast<std::uint8_t>(bilder[i].hoehe));
        b.push_back(0);
        b.push_back(0);
        haenge16(b, 1);
        haenge16(b, 32);
        haenge32(b, static_cast<std::uint32_t>(daten[i].size()));
        haenge32(b, stelle);
        // Pictures lie back to back, so the next offset is the sum of the lengths so far. If the
        // first of two pictures is 2 x 2 it takes 40 + 16 + 8 = 64 bytes, and the second starts at
        // 38 + 64 = 102.
        stelle += static_cast<std::uint32_t>(daten[i].size());
    }
    // The order must be that of the directory and no gaps may arise, since the offsets above were
    // computed that way.
    for (const Bytes& d : daten)
        b.insert(b.end(), d.begin(), d.end());
    return b;
}

using bench::JpegArt;

// A test JPEG of four solid quadrants; the samples of each are given per component.
using Proben = std::array<std::uint8_t, 4>;
// Returns void because ASSERT_TRUE needs that. A failed assertion therefore leaves only this
// helper and the calling test carries on.
void schreibeViertelJpeg(const fs::path& pfad, const int breite, const int hoehe,
                         const JpegArt& art, const std::array<Proben, 4>& viertel)
{
    const auto n = static_cast<std::size_t>(art.komponenten);
    // Only two different rows exist in the whole picture, so they are built once and handed out
    // again for each y. They have to outlive the schreibeJpeg call, which receives raw pointers
    // into them.
    std::array<std::vector<JSAMPLE>, 2> zeilen; // top half, bottom half
    for (int haelfte = 0; haelfte < 2; ++haelfte)
        for (int x = 0; x < breite; ++x) {
            // The index is 2 * half + side: 0 top left, 1 top right, 2 bottom left, 3 bottom
            // right. With an odd width the middle column belongs to the right side: for breite = 5
            // only x = 0 and x = 1 are left.
            const Proben& p = viertel[static_cast<std::size_t>(2 * haelfte + (x < breite / 2 ? 0 : 1))];
            std::vector<JSAMPLE>& z = zeilen[static_cast<std::size_t>(haelfte)];
            // Takes only as many of the four samples as the picture has components, so grayscale
            // uses the first and RGB the first three.
            z.insert(z.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n));
        }
    ASSERT_TRUE(bench::schreibeJpeg(pfad, breite, hoehe, art, [&](const int y) {
        return zeilen[y < hoehe / 2 ? 0 : 1].data();
    }));
}

// Reads the raw bytes up to the end of the stream; the empty braces are the end iterator. A file
// that cannot be opened yields an empty vector instead of an error.
Bytes liesDatei(const fs::path& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(ein), {});
}

// Colour channels close to each other (JPEG is lossy); alpha must be opaque.
testing::AssertionResult farbeEtwa(const std::uint32_t ist, const std::uint32_t soll, const int toleranz = 4)
{
    // Alpha is compared exactly and taken from ist alone. The alpha byte of soll is ignored, so
    // callers may pass plain 0xRRGGBB.
    if ((ist >> 24) != 0xFF)
        return testing::AssertionFailure() << std::hex << "pixel 0x" << ist << " is not opaque";
    // Shifts of 0, 8 and 16 pick blue, green and red in turn; each channel has to lie within the
    // tolerance on its own.
    for (int schiebe = 0; schiebe <= 16; schiebe += 8) {
        const int a = static_cast<int>((ist >> schiebe) & 0xFF);
        const int b = static_cast<int>((soll >> schiebe) & 0xFF);
        // The tolerance is inclusive: with 4, a channel of 0x60 passes for 0x64 and 0x5F does not.
        if (std::abs(a - b) > toleranz)
            return testing::AssertionFailure() << std::hex << "pixel 0x" << ist << ", expected about 0x" << soll;
    }
    return testing::AssertionSuccess();
}

// Pixels are stored row by row from the top without padding between rows. The factors are widened
// before multiplying; the coordinates themselves are not checked.
std::uint32_t pixelBei(const Bild& bild, const int x, const int y)
{
    return bild.pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(bild.breite) + static_cast<std::size_t>(x)];
}

// Builds the text the loader is expected to give for a libjpeg error: the numeric code from
// jerror.h, not libjpeg's message.
std::string jpegFehler(const int code)
{
    return "JPEG error #" + std::to_string(code);
}

// A fresh folder per test for the pictures it writes.
class Bildordner : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp requires the six X at the end and replaces them in this very string, so it has
        // to be a modifiable copy.
        std::string vorlage = (fs::temp_directory_path() / "quorvel_bild_XXXXXX").string();
        // A fatal failure in SetUp makes gtest skip the test body, so no test writes into a folder
        // that was never created.
        ASSERT_NE(::mkdtemp(vorlage.data()), nullptr);
        ordner_ = vorlage;
    }
    void TearDown() override
    {
        // The overloads with an error code do not throw, so trouble while cleaning up does not
        // turn into a test failure.
        std::error_code egal;
        // Restores the owner's rights on the folder first, because its entries can only be removed
        // while it is writable and searchable.
        fs::permissions(ordner_, fs::perms::owner_all, fs::perm_options::add, egal);
        fs::remove_all(ordner_, egal);
    }

    // Replaces an existing file of the same name, which the table tests rely on when they reuse
    // one name for each case. A folder inside name must exist already. The stream closes on
    // return, so the caller finds the contents written out.
    std::string schreibe(const std::string& name, const Bytes& inhalt) const
    {
        const fs::path pfad = ordner_ / name;
        std::ofstream aus(pfad, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(inhalt.data()), static_cast<std::streamsize>(inhalt.size()));
        return pfad.string();
    }

    // Only forms the path and creates nothing, which makes it the way to name a missing file.
    std::string pfad(const std::string& name) const { return (ordner_ / name).string(); }

    fs::path ordner_;
};

// ---------------------------------------------------------------------------------------------
// The bitmap header check on its own

// A 3 x 2 24-bit bitmap: 12-byte rows (9 bytes of pixels, 3 of padding), 24 bytes of pixel data.
Bytes kleineBmp()
{
    // The factor runs from 1 to 6, so all six pixels differ: 0x102030 at the top left, 0x60C120 at
    // the bottom right. The file is 54 + 24 = 78 bytes long.
    return bmp24(3, 2, [](int x, int y) { return static_cast<std::uint32_t>(0x102030 * (x + 3 * y + 1)); });
}

// The headers alone, padded to what the check reads; the length is passed on its own.
Bytes nurKopf(const std::int32_t breite, const std::int32_t hoehe, const std::uint16_t bits,
              const std::uint32_t kompression)
{
    // Built without pixel data, so the buffer stays tiny even for sizes whose real files would
    // take gigabytes. How long the file is supposed to be is then told to pruefeBmpKopf
    // separately.
    Bytes b = baueBmp(breite, hoehe, bits, kompression, {}, {});
    b.resize(bmpKopfBytes, 0);
    return b;
}

struct KopfFall {
    const char* name;
    // May change header fields as well as the length of the file; an empty body leaves the valid
    // starting point.
    std::function<void(Bytes&)> aendere; // applied to kleineBmp()
    BmpBefund erwartet;
};

// Starts from one valid 78-byte file and changes one thing per case, so a wrong verdict points at
// a single rule of the check.
TEST(BmpKopfPruefung, KleineBitmapUndIhreSchaeden)
{
    // The values sit close to the limits. Offset 55 leaves 23 bytes where 24 are needed. Offset
    // 0xFFFFFFF0 plus 24 would wrap to 8 in 32 bits and seem to fit. A width of 4 would still fill
    // 12-byte rows, so the case uses 5, which needs 16. Height -2^31 has no positive counterpart
    // in 32 bits, while -2 is a valid top-down picture.
    const KopfFall faelle[] = {
        {"unchanged, pixel data fits exactly", [](Bytes&) {}, BmpBefund::gueltig},
        {"extra bytes after the pixel data", [](Bytes& b) { b.push_back(0); }, BmpBefund::gueltig},
        {"top-down rows", [](Bytes& b) { setze32(b, feldHoehe, static_cast<std::uint32_t>(-2)); }, BmpBefund::gueltig},
        {"last byte of padding missing", [](Bytes& b) { b.pop_back(); }, BmpBefund::ungueltig},
        {"second row missing", [](Bytes& b) { b.resize(b.size() - 12); }, BmpBefund::ungueltig},
        {"only the headers", [](Bytes& b) { b.resize(54); }, BmpBefund::ungueltig},
        {"file header cut", [](Bytes& b) { b.resize(10); }, BmpBefund::ungueltig},
        {"info header cut", [](Bytes& b) { b.resize(30); }, BmpBefund::ungueltig},
        {"empty file", [](Bytes& b) { b.clear(); }, BmpBefund::ungueltig},
        {"wrong signature", [](Bytes& b) { b[1] = 'A'; }, BmpBefund::ungueltig},
        {"data offset at the end", [](Bytes& b) { setze32(b, feldDatenAb, static_cast<std::uint32_t>(b.size())); }, BmpBefund::ungueltig},
        {"data offset past the end", [](Bytes& b) { setze32(b, feldDatenAb, 100000); }, BmpBefund::ungueltig},
        {"data offset far past the end", [](Bytes& b) { setze32(b, feldDatenAb, 0xFFFFFFF0u); }, BmpBefund::ungueltig},
        {"data offset inside the headers", [](Bytes& b) { setze32(b, feldDatenAb, 20); }, BmpBefund::ungueltig},
        {"data offset moved so rows run past the end", [](Bytes& b) { setze32(b, feldDatenAb, 55); }, BmpBefund::ungueltig},
        {"unknown header size 64", [](Bytes& b) { setze32(b, feldKopfGroesse, 64); }, BmpBefund::ungueltig},
        {"header size 0", [](Bytes& b) { setze32(b, feldKopfGroesse, 0); }, BmpBefund::ungueltig},
        {"header larger than the file", [](Bytes& b) { setze32(b, feldKopfGroesse, 124); }, BmpBefund::ungueltig},
        {"width 0", [](Bytes& b) { setze32(b, feldBreite, 0); }, BmpBefund::ungueltig},
        {"negative width", [](Bytes& b) { setze32(b, feldBreite, static_cast<std::uint32_t>(-3)); }, BmpBefund::ungueltig},
        {"height 0", [](Bytes& b) { setze32(b, feldHoehe, 0); }, BmpBefund::ungueltig},
        {"height -2^31", [](Bytes& b) { setze32(b, feldHoehe, 0x80000000u); }, BmpBefund::ungueltig},
        {"2 planes", [](Bytes& b) { setze16(b, feldEbenen, 2); }, BmpBefund::ungueltig},
        {"2 bits per pixel", [](Bytes& b) { setze16(b, feldBits, 2); }, BmpBefund::ungueltig},
        {"0 bits per pixel", [](Bytes& b) { setze16(b, feldBits, 0); }, BmpBefund::ungueltig},
        {"64 bits per pixel", [](Bytes& b) { setze16(b, feldBits, 64); }, BmpBefund::ungueltig},
        {"embedded JPEG", [](Bytes& b) { setze32(b, feldKompression, 4); }, BmpBefund::ungueltig},
        {"RLE8 with 24 bits per pixel", [](Bytes& b) { setze32(b, feldKompression, 1); }, BmpBefund::ungueltig},
        {"bit fields with 24 bits per pixel", [](Bytes& b) { setze32(b, feldKompression, 3); }, BmpBefund::ungueltig},
        {"larger width than the data holds", [](Bytes& b) { setze32(b, feldBreite, 5); }, BmpBefund::ungueltig},
    };
    for (const KopfFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case gets a fresh copy, so no damage carries over into the next one.
        Bytes b = kleineBmp();
        fall.aendere(b);
        // The second argument is the length of the whole file. Here it equals the buffer; the
        // memory limit test passes lengths far beyond it.
        EXPECT_EQ(pruefeBmpKopf(b, b.size()), fall.erwartet);
    }
}

// Covers widths whose rows do not end on a multiple of 4, where counting only the pixel bytes
// would accept files that are too short.
TEST(BmpKopfPruefung, ZeilenWerdenAufVierBytesAufgerundet)
{
    // 1 x 3 pixels at 24 bits: 3 bytes of colour but 4 per row, 12 in all.
    const Bytes voll = bmp24(1, 3, [](int, int) { return 0xFFFFFFu; });
    ASSERT_EQ(voll.size(), 54u + 12u);
    EXPECT_EQ(pruefeBmpKopf(voll, voll.size()), BmpBefund::gueltig);
    // Keeps 9 bytes, exactly the unpadded 3 x 3 bytes of colour. The file must still be refused
    // because the padding counts.
    const Bytes ohnePolster(voll.begin(), voll.begin() + 54 + 9);
    EXPECT_EQ(pruefeBmpKopf(ohnePolster, ohnePolster.size()), BmpBefund::ungueltig);

    // 17 pixels at 1 bit: 3 bytes of bits, 4 per row.
    const Bytes einBit = baueBmp(17, 2, 1, 0, {0x000000, 0xFFFFFF}, Bytes(8, 0));
    // Two rows of 4 bytes use up the 8 data bytes exactly, so removing a single one below has to
    // change the verdict.
    EXPECT_EQ(pruefeBmpKopf(einBit, einBit.size()), BmpBefund::gueltig);
    const Bytes einBitKurz(einBit.begin(), einBit.end() - 1);
    EXPECT_EQ(pruefeBmpKopf(einBitKurz, einBitKurz.size()), BmpBefund::ungueltig);
}

// Checks what lies between header and pixels: the palette must be complete, and bit-field masks
// must end before the pixel data begins.
TEST(BmpKopfPruefung, PaletteUndFarbmasken)
{
    // An 8-bit bitmap naming 4 palette colours, cut inside the palette.
    const Bytes achtBit = baueBmp(4, 1, 8, 0, {1, 2, 3, 4}, Bytes(4, 0));
    // The palette covers bytes 54 to 69 and the single row bytes 70 to 73.
    EXPECT_EQ(pruefeBmpKopf(achtBit, achtBit.size()), BmpBefund::gueltig);
    // Ends after two of the four palette entries, at byte 62, while the header still places the
    // data at 70.
    const Bytes ohnePalette(achtBit.begin(), achtBit.begin() + 54 + 8);
    EXPECT_EQ(pruefeBmpKopf(ohnePalette, ohnePalette.size()), BmpBefund::ungueltig);
    Bytes zuVieleFarben = achtBit;
    // An 8-bit index can reach 256 colours at most, so 257 is one more than the depth allows.
    setze32(zuVieleFarben, feldFarben, 257);
    EXPECT_EQ(pruefeBmpKopf(zuVieleFarben, zuVieleFarben.size()), BmpBefund::ungueltig);

    // 32-bit with bit fields: after a BITMAPINFOHEADER come 12 bytes of masks before the pixels.
    Bytes masken = baueBmp(1, 1, 32, 3, {}, {0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00,
                                             0xFF, 0x00, 0x00, 0x00, 1, 2, 3, 4});
    // baueBmp set the offset to 54 because it took the masks for pixel data. Moved to 66, it
    // leaves exactly 4 bytes of the 70-byte file for the one 32-bit pixel.
    setze32(masken, feldDatenAb, 54 + 12);
    EXPECT_EQ(pruefeBmpKopf(masken, masken.size()), BmpBefund::gueltig);
    // Now the pixel data would begin inside the masks. There are more than enough bytes after the
    // offset, so only the rule about the masks can refuse it.
    setze32(masken, feldDatenAb, 54);
    EXPECT_EQ(pruefeBmpKopf(masken, masken.size()), BmpBefund::ungueltig);
}

// Builds the old header by hand, since baueBmp only writes the 40-byte kind. The complete file is
// 14 + 12 + 6 + 8 = 40 bytes.
TEST(BmpKopfPruefung, AlterKernKopf)
{
    // BITMAPCOREHEADER: 16-bit width and height, 3-byte palette entries.
    Bytes b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0};
    // Data offset 32: file header, 12-byte info header and two palette entries of 3 bytes. The
    // size field before it stays 0, and the file is still expected to pass.
    haenge32(b, 14 + 12 + 2 * 3);
    // The header size 12 is what tells this form apart; the next four fields are then 16 bits
    // wide: width 2, height 2, one plane, 1 bit per pixel.
    haenge32(b, 12);
    haenge16(b, 2);
    haenge16(b, 2);
    haenge16(b, 1);
    haenge16(b, 1);
    b.insert(b.end(), {0, 0, 0, 0xFF, 0xFF, 0xFF});
    // Two rows of one bit per pixel, each padded to 4 bytes. The leftmost pixel is the highest
    // bit, so 0x80 sets the first pixel and 0x40 the second.
    b.insert(b.end(), {0x80, 0, 0, 0, 0x40, 0, 0, 0});
    EXPECT_EQ(pruefeBmpKopf(b, b.size()), BmpBefund::gueltig);
    b.resize(b.size() - 1);
    EXPECT_EQ(pruefeBmpKopf(b, b.size()), BmpBefund::ungueltig);
}

// Covers the rules special to run-length data: no minimum length, but a matching bit depth, rows
// from the bottom and a bounded picture size.
TEST(BmpKopfPruefung, RleBrauchtNurDenAnfangDerDaten)
{
    // Compressed data has no fixed length: only its start must lie in the file.
    const Bytes rle = baueBmp(4, 4, 8, 1, {0x000000}, {0x00, 0x01});
    EXPECT_EQ(pruefeBmpKopf(rle, rle.size()), BmpBefund::gueltig);
    // The data offset is 58 (54 plus one palette entry), which is now also the file length, so not
    // even the first data byte exists.
    const Bytes ohneDaten(rle.begin(), rle.end() - 2);
    EXPECT_EQ(pruefeBmpKopf(ohneDaten, ohneDaten.size()), BmpBefund::ungueltig);
    Bytes vonOben = rle;
    // A negative height is only allowed for uncompressed kinds; run-length data has to be stored
    // bottom-up.
    setze32(vonOben, feldHoehe, static_cast<std::uint32_t>(-4));
    EXPECT_EQ(pruefeBmpKopf(vonOben, vonOben.size()), BmpBefund::ungueltig);
    Bytes rle4MitAchtBit = rle;
    // Compression 2 is the 4-bit run-length kind and contradicts the 8 bits per pixel in the same
    // header.
    setze32(rle4MitAchtBit, feldKompression, 2);
    EXPECT_EQ(pruefeBmpKopf(rle4MitAchtBit, rle4MitAchtBit.size()), BmpBefund::ungueltig);

    // A few bytes of RLE could claim any size: that is refused before decoding.
    Bytes riesig = rle;
    // 30000 x 30000 pixels at 4 bytes each would be 3.6 GB of decoded picture, claimed by a file
    // of 60 bytes.
    setze32(riesig, feldBreite, 30000);
    setze32(riesig, feldHoehe, 30000);
    EXPECT_EQ(pruefeBmpKopf(riesig, riesig.size()), BmpBefund::zuGross);
}

// Tests the size limit at its exact edge and with the largest header values, and fixes which
// verdict wins when a picture is both too large and cut short.
TEST(BmpKopfPruefung, SpeichergrenzeGenauUndOhneUeberlauf)
{
    // The check needs only the headers and the file's length; pixel data need not be in memory.
    const std::uint64_t grenzePixel = bmpGrenzeBytes / 4; // 4096 x 4096
    // File length that just holds the pixel rows after the 54 header bytes, computed in 64 bits so
    // that large cases do not wrap.
    const auto laengeFuer = [](const std::uint64_t zeilen, const std::uint64_t zeilenBytes) {
        return 54 + zeilen * zeilenBytes;
    };
    // Exactly at the limit is still valid; one more row in the next case is not.
    EXPECT_EQ(pruefeBmpKopf(nurKopf(4096, 4096, 32, 0), laengeFuer(4096, 4096 * 4)), BmpBefund::gueltig);
    EXPECT_EQ(pruefeBmpKopf(nurKopf(4096, 4097, 32, 0), laengeFuer(4097, 4096 * 4)), BmpBefund::zuGross);
    // The limit goes by decoded pixels, not by file size: at 1 bit per pixel this row of
    // 16,777,217 pixels takes only 2,097,156 bytes in the file.
    EXPECT_EQ(pruefeBmpKopf(nurKopf(static_cast<std::int32_t>(grenzePixel + 1), 1, 1, 0),
                            laengeFuer(1, (grenzePixel + 1 + 31) / 32 * 4) + 8),
              BmpBefund::zuGross);
    // Same size, pixel data one byte short: damaged comes first.
    EXPECT_EQ(pruefeBmpKopf(nurKopf(4096, 4097, 32, 0), laengeFuer(4097, 4096 * 4) - 1), BmpBefund::ungueltig);

    // Largest width and height: row size times height does not fit in 64 bits.
    const std::int32_t riesig = std::numeric_limits<std::int32_t>::max();
    // The rows need 4 * (2^31 - 1)^2 = 2^64 - 2^34 + 4 bytes, a little less than the length
    // claimed here. The data therefore counts as present and the size limit decides.
    EXPECT_EQ(pruefeBmpKopf(nurKopf(riesig, riesig, 32, 0), std::numeric_limits<std::uint64_t>::max()),
              BmpBefund::zuGross);
    // The same header with a length of 2^62, about a quarter of what the rows need, so the missing
    // data is reported instead. A product cut to fewer bits could come out small and pass.
    EXPECT_EQ(pruefeBmpKopf(nurKopf(riesig, riesig, 32, 0), std::uint64_t{1} << 62), BmpBefund::ungueltig);
    // -(2^31 - 1) still has a positive counterpart, unlike -2^31, so this reaches the length
    // comparison with the height taken as positive.
    EXPECT_EQ(pruefeBmpKopf(nurKopf(riesig, -riesig, 24, 0), std::uint64_t{1} << 40), BmpBefund::ungueltig);
}

// ---------------------------------------------------------------------------------------------
// File names and files that are not pictures

struct FehlerFall {
    const char* name;
    // Writing class in the parameter type declares the fixture here, before its definition below.
    // The function receives the running test so that it can create files in that test's folder.
    std::function<std::string(class HintergrundbildFehler&)> vorbereiten; // gives the path to load
    std::string erwartet; // "{}" stands for the path
};

// Makes the two protected helpers public, because the case functions are not members of the
// fixture and get it only as an argument.
class HintergrundbildFehler : public Bildordner {
public:
    using Bildordner::pfad;
    using Bildordner::schreibe;
};

// Compares complete messages, so wording, spelling of the extension and path must match to the
// last character. In each case there must also be no picture beside the error.
TEST_F(HintergrundbildFehler, JederFehlertextGenau)
{
    const Bytes gueltigeBmp = kleineBmp();
    const std::string unbekannt = "Unknown picture file extension (.";
    const std::string metafile = "Metafile pictures (.wmf, .emf) are not supported";
    // Cases with a wrong name mostly contain a valid bitmap, so only the name can be the reason
    // for refusal. Order matters too: fehlt.gif fails on its extension without being opened, while
    // fehlt.wmf is reported as missing before metafiles are refused. All cases share one folder,
    // so no case may create a file called fehlt.
    const FehlerFall faelle[] = {
        {"GIF keeps its case", [&](auto& t) { return t.schreibe("bild.GIF", gueltigeBmp); }, unbekannt + "GIF)"},
        {"png", [&](auto& t) { return t.schreibe("bild.png", gueltigeBmp); }, unbekannt + "png)"},
        {"extension bytes as written", [&](auto& t) { return t.schreibe("bild.jp\xC3\xA9", gueltigeBmp); }, unbekannt + "jp\xC3\xA9)"},
        {"only the last dot counts", [&](auto& t) { return t.schreibe("bild.bmp.txt", gueltigeBmp); }, unbekannt + "txt)"},
        {"no dot", [&](auto& t) { return t.schreibe("bild", gueltigeBmp); }, unbekannt + ")"},
        {"ends in a dot", [&](auto& t) { return t.schreibe("bild.", gueltigeBmp); }, unbekannt + ")"},
        {"dot only in the folder name",
         [&](auto& t) {
             // The folder has to exist first, as schreibe opens the file without creating folders.
             // Its name ends in .bmp, so a search for the last dot in the whole path would find
             // the wrong extension.
             fs::create_directory(t.pfad("ordner.bmp"));
             return t.schreibe("ordner.bmp/bild", gueltigeBmp);
         },
         unbekannt + ")"},
        {"extension checked before opening", [&](auto& t) { return t.pfad("fehlt.gif"); }, unbekannt + "gif)"},
        {"empty name", [&](auto&) { return std::string(); }, unbekannt + ")"},
        {"missing file", [&](auto& t) { return t.pfad("fehlt.bmp"); }, "Cannot open file {}"},
        {"name given as is, not tidied", [&](auto& t) { return t.pfad(".//fehlt.JPG"); }, "Cannot open file {}"},
        {"folder named x.bmp",
         [&](auto& t) {
             // On Linux a folder can be opened for reading and fails only on the read, so a
             // successful open does not yet prove a readable file.
             fs::create_directory(t.pfad("x.bmp"));
             return t.pfad("x.bmp");
         },
         "Cannot open file {}"},
        {"FIFO does not block",
         [&](auto& t) {
             const std::string p = t.pfad("rohr.jpg");
             // A plain open for reading would wait here until some process opens the pipe for
             // writing. None does, so a loader that opened it that way would hang the test.
             EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
             return p;
         },
         "Cannot open file {}"},
        {"endless device behind a link",
         [&](auto& t) {
             const std::string p = t.pfad("null.jpg");
             // /dev/zero never reports an end, so reading the whole file would not finish. The
             // link has a harmless name, which means the kind of the target has to be examined.
             fs::create_symlink("/dev/zero", p);
             return p;
         },
         "Cannot open file {}"},
        {"dangling link",
         [&](auto& t) {
             const std::string p = t.pfad("weg.ico");
             // The link itself exists but leads nowhere, so a check that only looks for the
             // directory entry would be misled.
             fs::create_symlink(t.pfad("nirgends.ico"), p);
             return p;
         },
         "Cannot open file {}"},
        {"wmf", [&](auto& t) { return t.schreibe("bild.wmf", Bytes(64, 1)); }, metafile},
        {"EMF in capitals", [&](auto& t) { return t.schreibe("BILD.EMF", Bytes(64, 1)); }, metafile},
        {"missing metafile", [&](auto& t) { return t.pfad("fehlt.wmf"); }, "Cannot open file {}"},
    };
    for (const FehlerFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Creates whatever the case needs and returns the path, which also has to appear in the
        // message.
        const std::string p = fall.vorbereiten(*this);
        std::string erwartet = fall.erwartet;
        // Messages without the placeholder are compared as they stand.
        if (const auto stelle = erwartet.find("{}"); stelle != std::string::npos)
            erwartet.replace(stelle, 2, p);
        const BildErgebnis ergebnis = ladeHintergrundbild(p);
        EXPECT_EQ(ergebnis.fehler, erwartet);
        EXPECT_EQ(ergebnis.bild, nullptr);
    }
}

// Needs a user whose access rights are enforced, hence the skip below. Removing the file
// afterwards depends on the rights of the folder, not on those of the file.
TEST_F(HintergrundbildFehler, DateiOhneLeserechte)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    const std::string p = schreibe("gesperrt.bmp", kleineBmp());
    fs::permissions(p, fs::perms::none);
    EXPECT_EQ(ladeHintergrundbild(p).fehler, "Cannot open file " + p);
}

// ---------------------------------------------------------------------------------------------
// Bitmaps

using HintergrundbildBmp = Bildordner;

TEST_F(HintergrundbildBmp, VierundzwanzigBitPixelgenau)
{
    // Rows are stored bottom-up with padding; every pixel has its own colour.
    const auto farbe = [](int x, int y) { return static_cast<std::uint32_t>(0x10 * (x + 1) << 16 | 0x20 * (y + 1) << 8 | (x ^ y)); };
    // The colour function gives 0x102000 at (0, 0) and 0x304003 at (2, 1), so swapped rows,
    // columns or channels each show up as wrong values.
    const BildErgebnis e = ladeHintergrundbild(schreibe("bunt.bmp", bmp24(3, 2, farbe)));
    ASSERT_EQ(e.fehler, "");
    ASSERT_NE(e.bild, nullptr);
    ASSERT_EQ(e.bild->breite, 3);
    ASSERT_EQ(e.bild->hoehe, 2);
    ASSERT_EQ(e.bild->pixel.size(), 6u);
    // The file holds no alpha, so the loader has to supply 0xFF for each pixel.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixelBei(*e.bild, x, y), 0xFF000000u | farbe(x, y)) << x << "," << y;
}

TEST_F(HintergrundbildBmp, VonObenGespeicherteZeilen)
{
    // Red fills the top row; green and blue share the bottom row. Reading the rows in the wrong
    // order would put red at the end.
    const auto farbe = [](int x, int y) { return y == 0 ? 0xFF0000u : (x == 0 ? 0x00FF00u : 0x0000FFu); };
    // The negative height and the last argument of zeilen24 belong together: the first declares
    // top-down storage, the second produces it.
    Bytes b = baueBmp(2, -2, 24, 0, {}, zeilen24(2, 2, farbe, true));
    const BildErgebnis e = ladeHintergrundbild(schreibe("oben.bmp", b));
    ASSERT_NE(e.bild, nullptr) << e.fehler;
    EXPECT_EQ(e.bild->pixel, (std::vector<std::uint32_t>{0xFFFF0000u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}));
}

TEST_F(HintergrundbildBmp, AchtBitMitPalettePixelgenau)
{
    // 5 pixels per row: 3 bytes of padding.
    const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456};
    // Uses all five colours: row 0 is 0 1 2 3 4, row 1 is 2 3 4 0 1, row 2 is 4 0 1 2 3. Palette
    // entry 0x123456 differs in each channel and so reveals a swapped order.
    const auto index = [](int x, int y) { return static_cast<std::uint8_t>((x + 2 * y) % 5); };
    const BildErgebnis e = ladeHintergrundbild(schreibe("palette.bmp", baueBmp(5, 3, 8, 0, palette, zeilen8(5, 3, index))));
    ASSERT_NE(e.bild, nullptr) << e.fehler;
    ASSERT_EQ(e.bild->breite, 5);
    ASSERT_EQ(e.bild->hoehe, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(pixelBei(*e.bild, x, y), 0xFF000000u | palette[index(x, y)]) << x << "," << y;
}

TEST_F(HintergrundbildBmp, Rle8WirdGelesen)
{
    // Two rows of 4: a run of 4 in colour 1; a run of 2 in colour 2 and 2 in colour 3.
    const Bytes daten = {4, 1, 0, 0, 2, 2, 2, 3, 0, 1};
    // In the data, 4 1 is the first run, 0 0 ends the row, 2 2 and 2 3 are the next two runs and 0
    // 1 ends the bitmap.
    const BildErgebnis e = ladeHintergrundbild(
        schreibe("rle.bmp", baueBmp(4, 2, 8, 1, {0x000000, 0xAA0000, 0x00BB00, 0x0000CC}, daten)));
    ASSERT_NE(e.bild, nullptr) << e.fehler;
    // The row that comes first in the file is the bottom one, so colour 1 appears last here.
    EXPECT_EQ(e.bild->pixel, (std::vector<std::uint32_t>{0xFF00BB00u, 0xFF00BB00u, 0xFF0000CCu, 0xFF0000CCu,
                                                         0xFFAA0000u, 0xFFAA0000u, 0xFFAA0000u, 0xFFAA0000u}));
}

TEST_F(HintergrundbildBmp, GroessereBitmapWirdObenLinksZugeschnitten)
{
    // 800 x 600: every pixel's colour tells where it came from.
    const auto farbe = [](int x, int y) {
        // The low bytes of x and y repeat every 256 pixels, so their higher bits go into blue.
        // Pixel (749, 499) becomes 0xEDF321: 0xED and 0xF3 are the low bytes, 2 and 1 the high
        // parts.
        return static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) << 4 | (y >> 8));
    };
    const BildErgebnis e = ladeHintergrundbild(schreibe("gross.bmp", bmp24(800, 600, farbe)));
    ASSERT_NE(e.bild, nullptr) << e.fehler;
    ASSERT_EQ(e.bild->breite, 750);
    ASSERT_EQ(e.bild->hoehe, 500);
    ASSERT_EQ(e.bild->pixel.size(), 750u * 500u);
    int falsch = 0;
    // Counts the mismatches instead of checking each pixel with its own macro, which could print
    // up to 375,000 failures.
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 750; ++x)
            falsch += pixelBei(*e.bild, x, y) != (0xFF000000u | farbe(x, y));
    EXPECT_EQ(falsch, 0);

    // Exactly one side too large.
    const BildErgebnis breit = ladeHintergrundbild(schreibe("breit.bmp", bmp24(751, 20, farbe)));
    ASSERT_NE(breit.bild, nullptr) << breit.fehler;
    EXPECT_EQ(breit.bild->breite, 750);
    EXPECT_EQ(breit.bild->hoehe, 20);
    // The last column that is kept must still be source column 749. Shrinking the 751 columns to
    // 750, or cutting on the left, would bring another colour here.
    EXPECT_EQ(pixelBei(*breit.bild, 749, 19), 0xFF000000u | farbe(749, 19));
}

// Repeats the important header damage through the loader, to make sure that the verdicts of the
// check arrive as messages and that no picture comes with them.
TEST_F(HintergrundbildBmp, BeschaedigteBitmapsWerdenAbgelehnt)
{
    const Bytes gut = kleineBmp();
    struct Fall {
        const char* name;
        Bytes inhalt;
        std::string erwartet;
    };
    Bytes offsetHinten = gut;
    setze32(offsetHinten, feldDatenAb, 4096);
    Bytes offsetAmEnde = gut;
    setze32(offsetAmEnde, feldDatenAb, static_cast<std::uint32_t>(gut.size()));
    Bytes rleRiesig = baueBmp(4, 4, 8, 1, {0x000000}, {0x00, 0x01});
    // 400 million pixels declared by two bytes of run-length data. The header is otherwise
    // consistent, so the message must be about size and not about damage.
    setze32(rleRiesig, feldBreite, 20000);
    setze32(rleRiesig, feldHoehe, 20000);
    Bytes keineBitmap(100, 0x41);
    const std::string ungueltig = "Bitmap image is not valid";
    const Fall faelle[] = {
        {"pixel data cut short", Bytes(gut.begin(), gut.end() - 5), ungueltig},
        {"pixel data missing", Bytes(gut.begin(), gut.begin() + 54), ungueltig},
        {"data offset past the end", offsetHinten, ungueltig},
        {"data offset at the end", offsetAmEnde, ungueltig},
        {"header cut", Bytes(gut.begin(), gut.begin() + 20), ungueltig},
        {"empty file", Bytes(), ungueltig},
        {"text", keineBitmap, ungueltig},
        {"an icon named .bmp", baueIco({{1, 1, {0xFFFFFFFFu}}}), ungueltig},
        {"huge RLE picture", rleRiesig, "Bitmap image is too large"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The same file name is rewritten for each case, so an earlier file cannot influence a
        // later one.
        const BildErgebnis e = ladeHintergrundbild(schreibe("kaputt.bmp", fall.inhalt));
        EXPECT_EQ(e.fehler, fall.erwartet);
        EXPECT_EQ(e.bild, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// Icons

using HintergrundbildIco = Bildordner;

TEST_F(HintergrundbildIco, ErstesBildDerDatei)
{
    // The last pixel is half transparent. It must come back as 0x80FFFFFF, so alpha may be neither
    // dropped nor multiplied into the colours.
    const IconBild erstes{2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu}};
    // Larger than the first picture, so a loader that picked the biggest entry would return 3 x 3
    // pixels and fail.
    const IconBild zweites{3, 3, std::vector<std::uint32_t>(9, 0xFF123456u)};
    const BildErgebnis e = ladeHintergrundbild(schreibe("symbol.ico", baueIco({erstes, zweites})));
    ASSERT_NE(e.bild, nullptr) << e.fehler;
    ASSERT_EQ(e.bild->breite, 2);
    ASSERT_EQ(e.bild->hoehe, 2);
    EXPECT_EQ(e.bild->pixel, erstes.pixel);
}

TEST_F(HintergrundbildIco, BeschaedigteIcons)
{
    const Bytes gut = baueIco({{2, 2, std::vector<std::uint32_t>(4, 0xFFFF0000u)}});
    Bytes verweisHinten = gut;
    // The picture offset is the last field of a directory entry, 12 bytes into it, and the first
    // entry starts after the 6-byte header. Byte 22, used in the cases below, is where the
    // directory ends.
    setze32(verweisHinten, 6 + 12, 100000);
    const struct {
        const char* name;
        Bytes inhalt;
    } faelle[] = {
        {"empty", Bytes()},
        {"directory only", Bytes(gut.begin(), gut.begin() + 22)},
        {"entry points past the end", verweisHinten},
        {"a bitmap named .ico", kleineBmp()},
        {"text", Bytes(200, 0x41)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const BildErgebnis e = ladeHintergrundbild(schreibe("kaputt.ico", fall.inhalt));
        EXPECT_EQ(e.fehler, "Icon image is not valid");
        EXPECT_EQ(e.bild, nullptr);
    }
}

// A PNG of the picture, written by Qt, and an icon file whose only entry is that PNG.
Bytes pngVon(const IconBild& bild)
{
    // This format keeps colours unmultiplied by alpha, so setPixel takes the 0xAARRGGBB values as
    // they are.
    QImage bildQt(bild.breite, bild.hoehe, QImage::Format_ARGB32);
    for (int y = 0; y < bild.hoehe; ++y)
        for (int x = 0; x < bild.breite; ++x)
            bildQt.setPixel(x, y, bild.pixel[static_cast<std::size_t>(y * bild.breite + x)]);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    // The format has to be named, since a buffer has no file extension from which Qt could derive
    // it.
    EXPECT_TRUE(bildQt.save(&puffer, "PNG"));
    return Bytes(png.begin(), png.end());
}

Bytes icoMitPng(const Bytes& png)
{
    Bytes b;
    haenge16(b, 0);
    haenge16(b, 1);
    haenge16(b, 1);
    // The entry claims 16 x 16 whatever the PNG contains. PngImIcon embeds a 3 x 2 picture and
    // expects just its six pixels, so the size has to come from the PNG.
    b.insert(b.end(), {16, 16, 0, 0});
    haenge16(b, 1);
    haenge16(b, 32);
    haenge32(b, static_cast<std::uint32_t>(png.size()));
    // 6 bytes of header plus one entry of 16: the PNG starts right behind the directory.
    haenge32(b, 22);
    b.insert(b.end(), png.begin(), png.end());
    return b;
}

// The PNG with one more chunk before its end, declaring laenge bytes but holding four.
Bytes mitChunkVorEnde(Bytes png, const std::uint32_t laenge)
{
    // PNG stores lengths with the high byte first, unlike the bmp and ico helpers above. Four data
    // bytes follow the type, so only laenge = 4 is truthful. The zeros fill the checksum field
    // without being computed.
    const Bytes chunk{static_cast<std::uint8_t>(laenge >> 24), static_cast<std::uint8_t>(laenge >> 16),
                      static_cast<std::uint8_t>(laenge >> 8), static_cast<std::uint8_t>(laenge),
                      't', 'E', 'X', 't', 'a', '\0', 'b', 'c', 0, 0, 0, 0};
    // The end chunk carries no data and is always 12 bytes: length, type and checksum of 4 bytes
    // each.
    png.insert(png.end() - 12, chunk.begin(), chunk.end());
    return png;
}

// Tests the two icon helpers without decoding anything: finding the first entry, and checking that
// the declared PNG chunk lengths stay within the data.
TEST(IcoPruefung, ErsterEintragUndPngChunks)
{
    const IconBild bild{3, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u, 0xFFFFFFFFu, 0xFF808080u}};
    const Bytes png = pngVon(bild);
    const Bytes ico = icoMitPng(png);
    const std::optional<IcoEintrag> eintrag = ersterIcoEintrag(ico);
    ASSERT_TRUE(eintrag.has_value());
    EXPECT_EQ(eintrag->ab, 22u);
    EXPECT_EQ(eintrag->laenge, png.size());
    Bytes keinIcon = ico;
    // Byte 2 is the low byte of the type field, where 1 means icon.
    keinIcon[2] = 3;
    EXPECT_FALSE(ersterIcoEintrag(keinIcon).has_value());
    // A directory with one entry needs 22 bytes; at 21 the offset field of the entry is
    // incomplete.
    EXPECT_FALSE(ersterIcoEintrag(Bytes(ico.begin(), ico.begin() + 21)).has_value());

    // The check is about bounds, not completeness: a PNG that lost its whole end chunk still
    // passes, while one missing byte inside that chunk fails.
    const struct {
        const char* name;
        Bytes png;
        bool imRahmen;
    } faelle[] = {
        {"as written", png, true},
        {"a chunk that fits", mitChunkVorEnde(png, 4), true},
        {"cut between chunks", Bytes(png.begin(), png.end() - 12), true},
        {"a chunk declaring 1.4 GB", mitChunkVorEnde(png, 0x54000025u), false},
        {"cut inside the last chunk", Bytes(png.begin(), png.end() - 1), false},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // None of the changes touches the start of the file, so each case must still be recognised
        // as a PNG; otherwise the chunk check would prove nothing.
        ASSERT_TRUE(istPng(fall.png));
        EXPECT_EQ(pngChunksImRahmen(fall.png), fall.imRahmen);
    }
}

TEST_F(HintergrundbildIco, PngImIcon)
{
    const IconBild bild{3, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF000000u, 0xFFFFFFFFu, 0xFF808080u}};
    const Bytes png = pngVon(bild);
    const BildErgebnis gut = ladeHintergrundbild(schreibe("png.ico", icoMitPng(png)));
    ASSERT_NE(gut.bild, nullptr) << gut.fehler;
    EXPECT_EQ(gut.bild->pixel, bild.pixel);

    // libpng would take the declared 1.4 GB before it found the data missing.
    const BildErgebnis riesig = ladeHintergrundbild(schreibe("riesig.ico", icoMitPng(mitChunkVorEnde(png, 0x54000025u))));
    // The same message as for any other damaged icon, so callers need not tell the two causes
    // apart.
    EXPECT_EQ(riesig.fehler, "Icon image is not valid");
    EXPECT_EQ(riesig.bild, nullptr);
}

// ---------------------------------------------------------------------------------------------
// JPEG

using HintergrundbildJpeg = Bildordner;

struct JpegFall {
    const char* name;
    JpegArt art;
    std::array<Proben, 4> viertel; // stored samples: top left, top right, bottom left, bottom right
    // Plain 0xRRGGBB values in the order of viertel; farbeEtwa checks alpha by itself.
    std::array<std::uint32_t, 4> erwartet;
};

// Writes each kind of JPEG in a small and a large size and looks at one point per quadrant, so
// colour conversion and cropping are tested together.
TEST_F(HintergrundbildJpeg, FarbraeumeUndVerfahren)
{
    const std::array<Proben, 4> rgb = {Proben{255, 0, 0}, Proben{0, 255, 0}, Proben{0, 0, 255}, Proben{200, 150, 50}};
    const std::array<std::uint32_t, 4> rgbFarben = {0xFF0000, 0x00FF00, 0x0000FF, 0xC89632};
    // Adobe's CMYK is stored inverted: 255 means no ink. Red, yellow, black by K, grey by K.
    const std::array<Proben, 4> adobeCmyk = {Proben{255, 0, 0, 255}, Proben{255, 255, 0, 255},
                                             Proben{255, 255, 255, 0}, Proben{255, 255, 255, 128}};
    // The same colours with the ink scale the right way up, each sample being 255 minus the Adobe
    // one. Grey has K = 127 here and 128 there, and both leave 255 - 127 = 128, which is 0x80.
    const std::array<Proben, 4> plainCmyk = {Proben{0, 255, 255, 0}, Proben{0, 0, 255, 0},
                                             Proben{0, 0, 0, 255}, Proben{0, 0, 0, 127}};
    const std::array<std::uint32_t, 4> cmykFarben = {0xFF0000, 0xFFFF00, 0x000000, 0x808080};

    // Fields left out of the braces keep the defaults of JpegArt. The pairs with the same expected
    // colours show that the way of storing must not change the result.
    const JpegFall faelle[] = {
        {"baseline 4:2:0", {}, rgb, rgbFarben},
        {"baseline 4:4:4", {.chromaTeiler = 1}, rgb, rgbFarben},
        {"progressive", {.progressiv = true}, rgb, rgbFarben},
        {"stored as RGB", {.gespeichert = JCS_RGB}, rgb, rgbFarben},
        {"grayscale",
         {.eingabe = JCS_GRAYSCALE, .gespeichert = JCS_GRAYSCALE, .komponenten = 1},
         {Proben{0}, Proben{255}, Proben{100}, Proben{30}},
         {0x000000, 0xFFFFFF, 0x646464, 0x1E1E1E}},
        {"progressive grayscale",
         {.eingabe = JCS_GRAYSCALE, .gespeichert = JCS_GRAYSCALE, .komponenten = 1, .progressiv = true},
         {Proben{0}, Proben{255}, Proben{100}, Proben{30}},
         {0x000000, 0xFFFFFF, 0x646464, 0x1E1E1E}},
        {"Adobe CMYK", {.eingabe = JCS_CMYK, .gespeichert = JCS_CMYK, .komponenten = 4}, adobeCmyk, cmykFarben},
        {"Adobe YCCK", {.eingabe = JCS_CMYK, .gespeichert = JCS_YCCK, .komponenten = 4}, adobeCmyk, cmykFarben},
        {"CMYK without Adobe marker",
         {.eingabe = JCS_CMYK, .gespeichert = JCS_CMYK, .komponenten = 4, .adobeMarke = false},
         plainCmyk, cmykFarben},
    };
    // Small pictures keep their size; larger ones keep the top-left 750 x 500.
    const struct {
        int breite, hoehe, sollBreite, sollHoehe;
    } groessen[] = {{64, 32, 64, 32}, {1000, 800, 750, 500}};

    for (const JpegFall& fall : faelle)
        for (const auto& g : groessen) {
            SCOPED_TRACE(std::string(fall.name) + " " + std::to_string(g.breite) + "x" + std::to_string(g.hoehe));
            const fs::path p = pfad("bild.jpg");
            schreibeViertelJpeg(p, g.breite, g.hoehe, fall.art, fall.viertel);
            const BildErgebnis e = ladeHintergrundbild(p);
            ASSERT_EQ(e.fehler, "");
            ASSERT_NE(e.bild, nullptr);
            ASSERT_EQ(e.bild->breite, g.sollBreite);
            ASSERT_EQ(e.bild->hoehe, g.sollHoehe);
            ASSERT_EQ(e.bild->pixel.size(), static_cast<std::size_t>(g.sollBreite * g.sollHoehe));
            // Sample the middle of each quadrant's visible part, away from the edges between them.
            const int mitteX = g.breite / 2;
            const int mitteY = g.hoehe / 2;
            // The visible part of a quadrant shrinks when the picture is cropped. For 1000 x 800
            // the points are x = 250 and (500 + 750) / 2 = 625, y = 200 and (400 + 500) / 2 = 450;
            // for 64 x 32 they are 16 and 48, 8 and 24.
            const int xs[2] = {mitteX / 2, (mitteX + g.sollBreite) / 2};
            const int ys[2] = {mitteY / 2, (mitteY + g.sollHoehe) / 2};
            for (std::size_t v = 0; v < 4; ++v)
                EXPECT_TRUE(farbeEtwa(pixelBei(*e.bild, xs[v % 2], ys[v / 2]), fall.erwartet[v]))
                    << "quadrant " << v << " at " << xs[v % 2] << "," << ys[v / 2];
            // Confirms that the last pixel that is kept was really filled and comes from the
            // fourth quadrant.
            EXPECT_TRUE(farbeEtwa(pixelBei(*e.bild, g.sollBreite - 1, g.sollHoehe - 1), fall.erwartet[3]))
                << "bottom-right corner";
        }
}

// Guards against decoding the whole picture for the sake of its corner: as plain RGB it would take
// 20000 * 20000 * 3 bytes, 1.2 GB. The test itself only holds rows of 60,000 bytes.
TEST_F(HintergrundbildJpeg, RiesigesBaselineBildNurObenLinks)
{
    // 20000 x 20000, compressed row by row from three distinct rows. The visible part has four
    // areas; everything right of x = 800 and below y = 600 is another colour that must not show.
    constexpr int seite = 20000;
    const auto zeile = [](const std::uint32_t links, const std::uint32_t rechts) {
        std::vector<JSAMPLE> z;
        z.reserve(3 * seite);
        for (int x = 0; x < seite; ++x) {
            // Columns 0 to 399 get links, 400 to 799 rechts, and the rest dark grey. Only x below
            // 750 is visible, so grey in the result means the wrong columns were kept.
            const std::uint32_t f = x < 400 ? links : x < 800 ? rechts : 0x202020u;
            z.insert(z.end(), {static_cast<JSAMPLE>(f >> 16), static_cast<JSAMPLE>(f >> 8), static_cast<JSAMPLE>(f)});
        }
        return z;
    };
    const std::vector<JSAMPLE> oben = zeile(0xE02020, 0x20E020);
    const std::vector<JSAMPLE> mitte = zeile(0x2020E0, 0xE0E020);
    const std::vector<JSAMPLE> unten(3 * seite, 0x20);
    const fs::path p = pfad("riesig.jpg");
    ASSERT_TRUE(bench::schreibeJpeg(p, seite, seite, {}, [&](const int y) {
        return (y < 256 ? oben : y < 600 ? mitte : unten).data();
    }));

    const BildErgebnis e = ladeHintergrundbild(p);
    ASSERT_EQ(e.fehler, "");
    ASSERT_NE(e.bild, nullptr);
    ASSERT_EQ(e.bild->breite, 750);
    ASSERT_EQ(e.bild->hoehe, 500);
    ASSERT_EQ(e.bild->pixel.size(), 750u * 500u);
    int falsch = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 750; ++x) {
            // Leaves out x from 385 to 415 and y from 241 to 271, where lossy blocks and reduced
            // chroma mix neighbouring colours.
            if (std::abs(x - 400) < 16 || std::abs(y - 256) < 16)
                continue; // edges between areas blur
            const std::uint32_t soll = y < 256 ? (x < 400 ? 0xE02020u : 0x20E020u) : (x < 400 ? 0x2020E0u : 0xE0E020u);
            // falsch grows only for a wrong pixel, because && stops before the increment
            // otherwise. The first five are printed in detail and the rest are merely counted.
            if (!farbeEtwa(pixelBei(*e.bild, x, y), soll) && ++falsch <= 5)
                ADD_FAILURE() << "at " << x << "," << y << ": " << farbeEtwa(pixelBei(*e.bild, x, y), soll).message();
        }
    EXPECT_EQ(falsch, 0);
}

// The picture's SOF segment: marker, length, precision, then height and width.
void setzeSofGroesse(Bytes& jpeg, const std::uint8_t sof, const int breite, const int hoehe)
{
    // Takes the first place where the two marker bytes occur and changes the size fields there,
    // leaving the compressed data as it was. The numbers are stored high byte first: 20000 is
    // 0x4E20 and becomes 4E 20. The loop bound keeps i + 8 inside the file.
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == sof) {
            jpeg[i + 5] = static_cast<std::uint8_t>(hoehe >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(hoehe);
            jpeg[i + 7] = static_cast<std::uint8_t>(breite >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(breite);
            return;
        }
    ADD_FAILURE() << "no SOF marker";
}

// Returns the position of the 0xFF byte of the first match. Without a match it records a failure
// and returns 0, so the test goes on but cannot pass.
std::size_t stelleVon(const Bytes& jpeg, const std::uint8_t marke)
{
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marke)
            return i;
    ADD_FAILURE() << "marker not found";
    return 0;
}

TEST_F(HintergrundbildJpeg, RiesigesProgressivesBildScheitertAnDerSpeichergrenze)
{
    // A progressive picture is decoded into whole-picture buffers. Declaring 20000 x 20000
    // (1.2 GB of coefficients) must end in libjpeg's error, not in gigabytes taken.
    const fs::path klein = pfad("klein.jpg");
    schreibeViertelJpeg(klein, 64, 64, {.progressiv = true}, {Proben{255, 0, 0}, Proben{0, 255, 0}, Proben{0, 0, 255}, Proben{9, 9, 9}});
    Bytes jpeg = liesDatei(klein);
    // 0xC2 is the frame marker of a progressive picture. Only the declared size changes, so the
    // file stays as small as the 64 x 64 original.
    setzeSofGroesse(jpeg, 0xC2, 20000, 20000);
    const BildErgebnis e = ladeHintergrundbild(schreibe("riesig_progressiv.jpg", jpeg));
    // libjpeg raises this error when its memory bound would force it to move buffers to temporary
    // storage and none is available.
    EXPECT_EQ(e.fehler, jpegFehler(JERR_NO_BACKING_STORE));
    EXPECT_EQ(e.bild, nullptr);

    // Within the bound the same file decodes.
    setzeSofGroesse(jpeg, 0xC2, 64, 64);
    // Putting the real size back shows that the declared size alone caused the error, not the
    // patching of the header.
    EXPECT_NE(ladeHintergrundbild(schreibe("wieder_klein.jpg", jpeg)).bild, nullptr);
}

// Separates damage that libjpeg treats as an error from damage it only warns about and still
// decodes.
TEST_F(HintergrundbildJpeg, BeschaedigteDateien)
{
    const fs::path vorlage = pfad("vorlage.jpg");
    schreibeViertelJpeg(vorlage, 96, 64, {}, {Proben{255, 0, 0}, Proben{0, 255, 0}, Proben{0, 0, 255}, Proben{255, 255, 255}});
    const Bytes gut = liesDatei(vorlage);
    // 0xC0 starts the baseline frame header and 0xDA the scan; the cuts below are placed relative
    // to these two markers.
    const std::size_t sof = stelleVon(gut, 0xC0);
    const std::size_t sos = stelleVon(gut, 0xDA);
    const std::size_t datenLaenge = gut.size() - sos;

    // The first two bytes are the start marker, which has to stay in front or the file would not
    // count as a JPEG at all.
    Bytes mitMuell(gut.begin(), gut.begin() + 2);
    // The values 0 to 49 contain no 0xFF, so the garbage cannot be taken for a marker.
    for (int i = 0; i < 50; ++i)
        mitMuell.push_back(static_cast<std::uint8_t>(i));
    mitMuell.insert(mitMuell.end(), gut.begin() + 2, gut.end());
    Bytes nurMuell(gut.begin(), gut.begin() + 2);
    // Stays below 0x7F, so again no 0xFF appears and the search for a marker runs to the end of
    // the file.
    for (int i = 0; i < 500; ++i)
        nurMuell.push_back(static_cast<std::uint8_t>(i % 0x7F));

    struct Fall {
        const char* name;
        Bytes inhalt;
        std::string erwartet; // "" : loads
    };
    // What is missing decides the code: without a frame header there is no image, with a frame
    // header but no scan the complaint is about the scan. Once the scan has begun, missing data
    // only leads to warnings.
    const Fall faelle[] = {
        {"empty file", Bytes(), jpegFehler(JERR_INPUT_EMPTY)},
        {"not a JPEG", kleineBmp(), jpegFehler(JERR_NO_SOI)},
        {"only SOI", Bytes(gut.begin(), gut.begin() + 2), jpegFehler(JERR_NO_IMAGE)},
        {"cut before the frame header", Bytes(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(sof)), jpegFehler(JERR_NO_IMAGE)},
        {"cut before the scan", Bytes(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(sos)), jpegFehler(JERR_SOF_NO_SOS)},
        {"cut inside the frame header", Bytes(gut.begin(), gut.begin() + static_cast<std::ptrdiff_t>(sof) + 6), jpegFehler(JERR_BAD_LENGTH)},
        {"garbage only after SOI", nurMuell, jpegFehler(JERR_NO_IMAGE)},
        {"garbage between SOI and the rest", mitMuell, ""},
        {"image data cut in half", Bytes(gut.begin(), gut.end() - static_cast<std::ptrdiff_t>(datenLaenge / 2)), ""},
        {"end marker missing", Bytes(gut.begin(), gut.end() - 2), ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const BildErgebnis e = ladeHintergrundbild(schreibe("kaputt.jpeg", fall.inhalt));
        EXPECT_EQ(e.fehler, fall.erwartet);
        if (!fall.erwartet.empty()) {
            EXPECT_EQ(e.bild, nullptr);
            continue;
        }
        // Warnings are not errors: the picture loads in full size and its top rows are right.
        ASSERT_NE(e.bild, nullptr);
        EXPECT_EQ(e.bild->breite, 96);
        EXPECT_EQ(e.bild->hoehe, 64);
        // The quadrants meet at x = 48 and y = 32, so these points lie well inside the two top
        // ones, which are present even when half of the image data is gone.
        EXPECT_TRUE(farbeEtwa(pixelBei(*e.bild, 10, 10), 0xFF0000));
        EXPECT_TRUE(farbeEtwa(pixelBei(*e.bild, 80, 10), 0x00FF00));
    }
}

// The extension picks the decoder regardless of case, and only the part after the last dot counts.
TEST_F(HintergrundbildJpeg, EndungOhneRuecksichtAufGrossschreibung)
{
    const fs::path vorlage = pfad("vorlage.jpg");
    schreibeViertelJpeg(vorlage, 16, 16, {}, {Proben{9, 9, 9}, Proben{9, 9, 9}, Proben{9, 9, 9}, Proben{9, 9, 9}});
    const Bytes jpeg = liesDatei(vorlage);
    // d.x.jpg has an extra dot in its stem, and .jpg consists of nothing but the extension; both
    // must load as JPEG.
    for (const char* name : {"a.JPG", "b.jpeg", "c.JpEg", "d.x.jpg", ".jpg"}) {
        SCOPED_TRACE(name);
        const BildErgebnis e = ladeHintergrundbild(schreibe(name, jpeg));
        EXPECT_EQ(e.fehler, "");
        EXPECT_NE(e.bild, nullptr);
    }
    const Bytes bmp = kleineBmp();
    for (const char* name : {"a.BMP", "b.Bmp"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(ladeHintergrundbild(schreibe(name, bmp)).bild, nullptr);
    }
    // The decoder follows the name, not the content.
    EXPECT_EQ(ladeHintergrundbild(schreibe("jpeg.bmp", jpeg)).fehler, "Bitmap image is not valid");
    // A valid bitmap under an icon name is refused by the icon check; the loader does not fall
    // back to another format.
    EXPECT_EQ(ladeHintergrundbild(schreibe("bmp.ico", bmp)).fehler, "Icon image is not valid");
}

} // namespace
} // namespace quorvel
