// Painting a level's picture in the editor with the painting library the level generator uses.
#include "bildmalen.h"

#include "malerei/bilddatei.h"
#include "malerei/formen.h"
#include "malerei/kulisse.h"

#include <algorithm>
#include <cassert>

namespace quorvel::editor {
namespace {

using malerei::BildBreite;
using malerei::BildHoehe;

// The palette of the editor's shapes: the generator's rock theme.
const malerei::Thema& thema()
{
    // Looked up and copied once, on the first call, and shared by all later ones. The dereference
    // needs a library that knows a theme of this name.
    static const malerei::Thema t = *malerei::themaNamens("fels");
    return t;
}

// A new level's sky: a clear day, a few clouds.
malerei::Kulisse himmel()
{
    malerei::Kulisse k;
    k.samen = 21;
    k.himmelOben = {46, 92, 168};
    k.himmelUnten = {196, 218, 236};
    k.wolken = 5;
    return k;
}

malerei::Art artDes(Malstil stil)
{
    switch (stil) {
    case Malstil::Fels: return malerei::Art::Fels;
    case Malstil::Ziegel: return malerei::Art::Ziegel;
    case Malstil::Metall: return malerei::Art::Metall;
    }
    // The switch has no default and returns from each of its cases; this return is for a value
    // outside the enumeration.
    return malerei::Art::Fels;
}

// Takes 0xAARRGGBB apart into three colour values and drops the alpha: 0xFFC4DAEC becomes 196,
// 218, 236. The picture must have exactly the canvas's size, because the index is computed with
// BildBreite and not with bild.breite.
malerei::Leinwand leinwandAus(const Bild& bild)
{
    assert(bild.breite == BildBreite && bild.hoehe == BildHoehe);
    malerei::Leinwand l;
    for (int y = 0; y < BildHoehe; ++y)
        for (int x = 0; x < BildBreite; ++x) {
            const std::uint32_t p = bild.pixel[static_cast<std::size_t>(y) * BildBreite + x];
            l.setze(x, y,
                    {static_cast<float>((p >> 16) & 0xFF), static_cast<float>((p >> 8) & 0xFF),
                     static_cast<float>(p & 0xFF)});
        }
    return l;
}

// The way back from leinwandAus: three bytes per pixel, pixel i at i * 3, put together as
// 0xFFRRGGBB, so the result is opaque throughout.
Bild bildAus(const malerei::Leinwand& l)
{
    const std::vector<std::uint8_t> rgb = l.rgb();
    Bild bild{BildBreite, BildHoehe, std::vector<std::uint32_t>(static_cast<std::size_t>(BildBreite) * BildHoehe)};
    for (std::size_t i = 0; i < bild.pixel.size(); ++i)
        bild.pixel[i] = 0xFF000000u | std::uint32_t{rgb[i * 3]} << 16 | std::uint32_t{rgb[i * 3 + 1]} << 8 |
            rgb[i * 3 + 2];
    return bild;
}

// Paints one obstacle; a rectangle reaching far beyond the picture is painted as if it ended a
// little beyond it (its texture is the same on the picture, its far edges never show).
void male(malerei::Leinwand& l, const Hindernis& h, malerei::Art art)
{
    const Rechteck& r = h.rechteck;
    if (r.right <= r.left || r.bottom <= r.top)
        return;
    // Limits a coordinate to 1000 pixels beyond the picture: with a width of 750, a right edge of
    // 1000000 becomes 1750 and a left edge of -5000 becomes -1000. The cost of painting thus stays
    // bounded however large the obstacle is.
    const auto klemme = [](std::int32_t v, int hoch) { return std::clamp<std::int32_t>(v, -1000, hoch + 1000); };
    const Rechteck geklemmt{klemme(r.left, BildBreite), klemme(r.top, BildHoehe), klemme(r.right, BildBreite),
                            klemme(r.bottom, BildHoehe)};
    // Clamping can leave nothing of an obstacle that lies far outside: left 2000 and right 3000
    // both become 1750.
    if (geklemmt.right <= geklemmt.left || geklemmt.bottom <= geklemmt.top)
        return;
    // The seed comes from the obstacle's index alone, 1007 for index 0 and 3007 for index 2, so
    // painting the same obstacle again asks for the same texture.
    malerei::maleForm(art, geklemmt, malerei::grundfarbe(thema(), art), thema(),
                      1000u * static_cast<std::uint32_t>(h.index + 1) + 7u, l);
}

} // namespace

std::optional<Malstil> malstilNamens(std::string_view wort)
{
    for (const Malstilzeile& z : Malstile)
        if (wort == z.wort)
            return z.stil;
    return std::nullopt;
}

Bild malgrund(const Bild* bild)
{
    malerei::Leinwand l;
    malerei::maleKulisse(himmel(), l);
    Bild grund = bildAus(l);
    // Copies row by row because the two pictures may differ in width: the source advances by its
    // own width, the target by BildBreite. A picture of 200 x 100 covers the top-left corner, and
    // one of 1000 x 800 is cut to 750 x 500.
    if (bild)
        for (int y = 0; y < std::min(bild->hoehe, BildHoehe); ++y)
            std::copy_n(bild->pixel.begin() + static_cast<std::ptrdiff_t>(y) * bild->breite,
                        std::min(bild->breite, BildBreite),
                        grund.pixel.begin() + static_cast<std::ptrdiff_t>(y) * BildBreite);
    return grund;
}

Bild maleHindernisse(const Bild& grund, const std::vector<Hindernis>& hindernisse, Malstil stil)
{
    malerei::Leinwand l = leinwandAus(grund);
    for (const Hindernis& h : hindernisse)
        male(l, h, artDes(stil));
    return bildAus(l);
}

Bild neuesLevelbild(const std::vector<Hindernis>& hindernisse)
{
    malerei::Leinwand l;
    malerei::maleKulisse(himmel(), l);
    for (const Hindernis& h : hindernisse)
        male(l, h, malerei::Art::Boden);
    return bildAus(l);
}

std::string bmpDatei(const Bild& bild)
{
    assert(bild.breite > 0 && bild.hoehe > 0 &&
           bild.pixel.size() == static_cast<std::size_t>(bild.breite) * bild.hoehe);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(bild.pixel.size() * 3);
    // The bytes go in as red, green, blue, the order in which bildAus reads them from the canvas
    // too; the alpha is left out.
    for (const std::uint32_t p : bild.pixel) {
        rgb.push_back(static_cast<std::uint8_t>(p >> 16));
        rgb.push_back(static_cast<std::uint8_t>(p >> 8));
        rgb.push_back(static_cast<std::uint8_t>(p));
    }
    const std::vector<std::uint8_t> bytes = malerei::bmpBytes(rgb, bild.breite, bild.hoehe);
    return {bytes.begin(), bytes.end()};
}

} // namespace quorvel::editor
