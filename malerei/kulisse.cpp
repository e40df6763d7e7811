// The background of a level picture: sky gradient or cave wall, sun or moon, stars, hills, clouds, glow.
#include "kulisse.h"
#include "streuung.h"

#include <algorithm>
#include <cmath>

namespace quorvel::malerei {
namespace {

// Builds the background from back to front: maleKulisse first fills the whole canvas with sky or
// cave wall, then the other painters blend their shapes over what is there, so their order decides
// what hides what. Placement and texture come from hashes of the picture's seed plus offsets for
// the layers, so the same description gives the same picture and changing the number of stars
// moves no cloud. The canvas accepts only coordinates on the picture, so the painters cut off
// whatever sticks out.
constexpr Farbe Weiss{255, 255, 255};

void maleHimmel(const Kulisse& b, Leinwand& l)
{
    for (int y = 0; y < BildHoehe; ++y) {
        const float t = static_cast<float>(y) / (BildHoehe - 1);
        // Mixes 60 % smoothstep with 40 % straight line: at t = 0.25 the blend is 0.6 * 0.156 +
        // 0.4 * 0.25 = 0.19, at t = 0.5 it is 0.5. The straight part keeps the colour changing at
        // the top and bottom, where smoothstep alone goes flat.
        const Farbe zeile = zwischen(b.himmelOben, b.himmelUnten, t * t * (3.0f - 2.0f * t) * 0.6f + t * 0.4f);
        for (int x = 0; x < BildBreite; ++x) {
            // A little dither keeps the gradient free of bands.
            const float zittern = (anteil(b.samen, x, y, 1) - 0.5f) * 2.5f;
            // One offset of at most 1.25 for all three channels varies the brightness, not the
            // hue.
            l.setze(x, y, {zeile.r + zittern, zeile.g + zittern, zeile.b + zittern});
        }
    }
}

void maleWand(const Kulisse& b, Farbe wand, Leinwand& l)
{
    for (int y = 0; y < BildHoehe; ++y)
        for (int x = 0; x < BildBreite; ++x) {
            const float n = fraktal(b.samen + 31, x / 46.0f, y / 46.0f);
            const float fein = rauschen(b.samen + 37, x / 6.0f, y / 9.0f);
            const float k = 0.55f + 0.55f * n + 0.12f * (fein - 0.5f);
            l.setze(x, y, mal(wand, k));
        }
}

void maleGestirn(const Gestirn& g, std::uint32_t samen, Leinwand& l)
{
    const int reichweite = g.radius * 4;
    for (int y = g.y - reichweite; y <= g.y + reichweite; ++y)
        for (int x = g.x - reichweite; x <= g.x + reichweite; ++x) {
            if (!Leinwand::innen(x, y))
                continue;
            const float d = abstand(static_cast<float>(x - g.x), static_cast<float>(y - g.y));
            if (d <= g.radius) {
                const float flecken = 0.9f + 0.12f * fraktal(samen + 41, x / 7.0f, y / 7.0f);
                const float rand = 1.0f - 0.15f * (d / g.radius) * (d / g.radius);
                // Coverage drops from 1 to 0.5 over the last half pixel before the radius, which
                // smooths the rim.
                l.mische(x, y, mal(g.farbe, flecken * rand), std::min(1.0f, g.radius - d + 0.5f));
            } else {
                // The glow fades to nothing at four radii. With radius 20 and d = 50, glanz is 1 -
                // 30 / 60 = 0.5 and the weight 0.35 * 0.25 = 0.09.
                const float glanz = std::max(0.0f, 1.0f - (d - g.radius) / (reichweite - g.radius));
                l.mische(x, y, g.farbe, 0.35f * glanz * glanz);
            }
        }
}

void maleSterne(const Kulisse& b, Leinwand& l)
{
    Zufallsfolge z(b.samen + 51);
    // Each star takes seven draws whatever it looks like, so raising the count keeps the earlier
    // stars in place; an extra draw in here would move all the later ones.
    for (int i = 0; i < b.sterne; ++i) {
        const int x = z.bis(BildBreite);
        // The product of two draws favours small values: stars crowd towards the top, on average a
        // quarter of the way into the upper 80 % of the picture.
        const int y = static_cast<int>(z.naechste() * z.naechste() * BildHoehe * 0.8f);
        const float hell = 0.35f + 0.65f * z.naechste();
        // One draw after the other, in the order GCC gave the arguments: the same stars with every compiler.
        const float mass = z.naechste();
        const Farbe ton = zwischen(Weiss, z.naechste() < 0.5f ? Farbe{255, 226, 180} : Farbe{190, 210, 255}, mass);
        l.mische(x, y, ton, hell);
        if (z.naechste() < 0.12f) // a bright one with a small cross of light
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (Leinwand::innen(x + dx, y + dy))
                    l.mische(x + dx, y + dy, ton, hell * 0.45f);
    }
}

void maleHuegel(const Kulisse& b, Leinwand& l)
{
    for (std::size_t i = 0; i < b.huegel.size(); ++i) {
        const Huegel& h = b.huegel[i];
        // The step of 7 keeps this range's seeds s, s + 3 and s + 5 apart from those of the next.
        const std::uint32_t s = b.samen + 61 + static_cast<std::uint32_t>(i) * 7;
        for (int x = 0; x < BildBreite; ++x) {
            const float grat = 0.65f * fraktal(s, x / 140.0f, 0.5f) + 0.35f * rauschen(s + 3, x / 38.0f, 1.5f);
            const int oben = h.basis - static_cast<int>(h.hoehe * grat);
            // Fills down to the picture's bottom, not just to basis, so a later range covers the
            // earlier ones: list them from far to near. With basis 400, hoehe 120 and grat 0.5 the
            // ridge is at 340.
            for (int y = std::max(0, oben); y < BildHoehe; ++y) {
                const float tiefe = std::min(1.0f, (y - oben) / 60.0f);
                const float n = fraktal(s + 5, x / 30.0f, y / 30.0f);
                // Hills are hazy: lighter at the ridge, a soft edge, a faint texture.
                const Farbe f = mal(h.farbe, 1.06f - 0.12f * tiefe + 0.08f * (n - 0.5f));
                l.mische(x, y, f, y == oben ? 0.5f : 1.0f);
            }
        }
    }
}

void maleWolken(const Kulisse& b, Leinwand& l)
{
    Zufallsfolge z(b.samen + 71);
    const Farbe hell = zwischen(b.himmelUnten, Weiss, 0.7f);
    for (int i = 0; i < b.wolken; ++i) {
        const float cx = z.naechste() * BildBreite, cy = 30.0f + z.naechste() * 200.0f;
        const float rx = 45.0f + z.naechste() * 70.0f, ry = 10.0f + z.naechste() * 14.0f;
        const std::uint32_t s = b.samen + 80 + static_cast<std::uint32_t>(i);
        // The box is wide enough not to clip a cloud: noise adds less than 0.35, so coverage needs
        // dx * dx + dy * dy below 2.1, a distance under 1.45 radii.
        for (int y = static_cast<int>(cy - ry * 2); y <= static_cast<int>(cy + ry * 2); ++y)
            for (int x = static_cast<int>(cx - rx * 1.5f); x <= static_cast<int>(cx + rx * 1.5f); ++x) {
                if (!Leinwand::innen(x, y))
                    continue;
                const float dx = (x - cx) / rx, dy = (y - cy) / ry;
                const float form = 1.0f - (dx * dx + dy * dy) * 0.5f;
                const float dichte = form + 0.7f * (fraktal(s, x / 22.0f, y / 14.0f) - 0.5f);
                const float deckung = std::clamp((dichte - 0.3f) * 2.2f, 0.0f, 0.85f);
                if (deckung > 0.0f)
                    l.mische(x, y, mal(hell, 1.0f - 0.18f * std::max(0.0f, dy)), deckung);
            }
    }
}

void maleGlimmer(const Kulisse& b, Leinwand& l)
{
    Zufallsfolge z(b.samen + 91);
    for (int i = 0; i < b.glimmer; ++i) {
        const int x = z.bis(BildBreite), y = z.bis(BildHoehe);
        const Farbe ton = zwischen(Farbe{120, 255, 220}, Farbe{170, 200, 255}, z.naechste());
        const float hell = 0.45f + 0.55f * z.naechste();
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                if (!Leinwand::innen(x + dx, y + dy))
                    continue;
                const float d = abstand(static_cast<float>(dx), static_cast<float>(dy));
                // The centre gets the full brightness, its direct neighbours 0.6 * (1 - 1 / 2.6) =
                // 0.37 of it, and the corners, 2.83 away, nothing.
                l.mische(x + dx, y + dy, ton, hell * std::max(0.0f, 1.0f - d / 2.6f) * (d < 0.5f ? 1.0f : 0.6f));
            }
    }
}

} // namespace

void maleKulisse(const Kulisse& b, Leinwand& l)
{
    // A cave's wall covers the whole picture: no sky behind it.
    if (b.wand) {
        maleWand(b, *b.wand, l);
    } else {
        // Must come before the stars, since it overwrites pixels instead of blending.
        maleHimmel(b, l);
        maleSterne(b, l);
    }
    // Blended after the stars, so the disc hides those behind it, and before the hills, so that it
    // can set behind a ridge.
    if (b.gestirn)
        maleGestirn(*b.gestirn, b.samen, l);
    maleHuegel(b, l);
    maleWolken(b, l);
    maleGlimmer(b, l);
}

} // namespace quorvel::malerei
