// Header check of bitmap files: signature, header kinds, sizes, and pixel data inside the file.
#include "bmp_pruefen.h"

#include "bytefolge.h"

#include <cassert>
#include <cstdint>
#include <limits>

namespace quorvel {

namespace {

// Sizes of the info headers we read: BITMAPCOREHEADER, BITMAPINFOHEADER, the V2/V3 variants
// with colour masks, BITMAPV4HEADER and BITMAPV5HEADER.
constexpr std::uint32_t kernKopf = 12;
constexpr std::uint32_t infoKopf = 40;
constexpr bool istBekannterKopf(const std::uint32_t groesse)
{
    return groesse == kernKopf || groesse == infoKopf || groesse == 52 || groesse == 56 ||
           groesse == 108 || groesse == 124;
}

// Compression kinds.
constexpr std::uint32_t biRgb = 0;
constexpr std::uint32_t biRle8 = 1;
constexpr std::uint32_t biRle4 = 2;
constexpr std::uint32_t biBitfields = 3;
constexpr std::uint32_t biAlphaBitfields = 6;

constexpr std::size_t dateiKopf = 14;

std::int32_t liesI32(const std::span<const std::uint8_t> b, const std::size_t stelle)
{
    return static_cast<std::int32_t>(lies32Le(b, stelle));
}

constexpr bool istBekannteTiefe(const std::uint32_t bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

BmpBefund pruefeBmpKopf(const std::span<const std::uint8_t> anfang, const std::uint64_t dateigroesse)
{
    assert(anfang.size() <= dateigroesse);
    assert(anfang.size() >= bmpKopfBytes || anfang.size() == dateigroesse);

    if (anfang.size() < dateiKopf + 4 || anfang[0] != 'B' || anfang[1] != 'M')
        return BmpBefund::ungueltig;
    const std::uint64_t datenAb = lies32Le(anfang, 10);
    const std::uint32_t kopfGroesse = lies32Le(anfang, 14);
    if (!istBekannterKopf(kopfGroesse) || anfang.size() < dateiKopf + kopfGroesse)
        return BmpBefund::ungueltig;

    // Width, height (negative: rows stored top-down), planes, bits per pixel, compression.
    std::uint64_t breite = 0;
    std::uint64_t hoehe = 0;
    bool vonOben = false;
    std::uint32_t ebenen = 0;
    std::uint32_t bits = 0;
    std::uint32_t kompression = biRgb;
    std::uint32_t farbenAngegeben = 0;
    std::uint64_t palettenEintrag = 4;
    if (kopfGroesse == kernKopf) {
        breite = lies16Le(anfang, 18);
        hoehe = lies16Le(anfang, 20);
        ebenen = lies16Le(anfang, 22);
        bits = lies16Le(anfang, 24);
        palettenEintrag = 3;
    } else {
        const std::int32_t b = liesI32(anfang, 18);
        const std::int32_t h = liesI32(anfang, 22);
        if (b <= 0 || h == 0 || h == std::numeric_limits<std::int32_t>::min())
            return BmpBefund::ungueltig;
        breite = static_cast<std::uint64_t>(b);
        vonOben = h < 0;
        hoehe = static_cast<std::uint64_t>(vonOben ? -static_cast<std::int64_t>(h) : h);
        ebenen = lies16Le(anfang, 26);
        bits = lies16Le(anfang, 28);
        kompression = lies32Le(anfang, 30);
        farbenAngegeben = lies32Le(anfang, 46);
    }
    if (breite == 0 || hoehe == 0 || ebenen != 1 || !istBekannteTiefe(bits))
        return BmpBefund::ungueltig;

    // Colour masks follow a plain BITMAPINFOHEADER; the larger headers hold them inside.
    std::uint64_t kopfEnde = dateiKopf + kopfGroesse;
    const bool rle = kompression == biRle8 || kompression == biRle4;
    switch (kompression) {
    case biRgb:
        break;
    case biRle8:
    case biRle4:
        if (bits != (kompression == biRle8 ? 8u : 4u) || vonOben)
            return BmpBefund::ungueltig;
        break;
    case biBitfields:
    case biAlphaBitfields:
        if (bits != 16 && bits != 32)
            return BmpBefund::ungueltig;
        if (kopfGroesse == infoKopf)
            kopfEnde += kompression == biBitfields ? 12 : 16;
        break;
    default:
        return BmpBefund::ungueltig; // embedded JPEG/PNG and unknown kinds
    }

    // The palette of an indexed bitmap must be in the file.
    if (bits <= 8) {
        const std::uint64_t farbenMoeglich = 1ull << bits;
        if (farbenAngegeben > farbenMoeglich)
            return BmpBefund::ungueltig;
        const std::uint64_t farben = farbenAngegeben != 0 ? farbenAngegeben : farbenMoeglich;
        if (kopfEnde + farben * palettenEintrag > dateigroesse)
            return BmpBefund::ungueltig;
    }

    // Pixel data starts after the headers and inside the file; uncompressed rows
    // (each padded to 4 bytes) must all be there.
    if (datenAb < kopfEnde || datenAb >= dateigroesse)
        return BmpBefund::ungueltig;
    if (!rle) {
        const std::uint64_t zeilenBytes = (breite * bits + 31) / 32 * 4;
        const std::uint64_t vorhanden = dateigroesse - datenAb;
        if (zeilenBytes > vorhanden / hoehe)
            return BmpBefund::ungueltig;
    }

    if (breite * hoehe > bmpGrenzeBytes / 4)
        return BmpBefund::zuGross;
    return BmpBefund::gueltig;
}

} // namespace quorvel
