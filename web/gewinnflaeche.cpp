// The win window's surface of rings in the page: the colour swing and the random rings of the desktop's win window, on plain pixels.
#include "gewinnflaeche.h"

#include <cassert>

namespace quorvel::web {

// Combines rings into a surface of 0x00RRGGBB pixels and hands that surface out as bytes. takt
// lets the colour swing draw on the object's own random generator and paints the ring it may
// return; rgba converts the whole surface anew at each call. The reference it returns is to one
// reused buffer, which the next call overwrites.
void zeichneRing(std::vector<std::uint32_t>& flaeche, int breite, int hoehe, const ui::Ring& ring)
{
    assert(flaeche.size() == static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    const int d = ring.durchmesser();
    assert(d >= 4 && d <= 7);
    // The pen as 0x00RRGGBB; not-xor: ~(source ^ destination), on the colour channels only.
    const std::uint32_t stift = (static_cast<std::uint32_t>(rotAnteil(ring.stift)) << 16) |
                                (static_cast<std::uint32_t>(gruenAnteil(ring.stift)) << 8) |
                                static_cast<std::uint32_t>(blauAnteil(ring.stift));
    for (int dy = 0; dy < d; ++dy) {
        for (int dx = 0; dx < d; ++dx) {
            const ui::Ringpixel art = ui::ringpixel(d, dx, dy);
            const int x = ring.x + dx, y = ring.y + dy;
            // Tested before the casts below, since a negative coordinate would become a huge
            // index.
            if (art == ui::Ringpixel::Aussen || x < 0 || y < 0 || x >= breite || y >= hoehe)
                continue;
            std::uint32_t& p = flaeche[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x)];
            // With source 0 black turns white; a pen of 0xFF0000 on black gives 0x00FFFF. The same
            // ring drawn twice restores the pixels.
            const std::uint32_t quelle = art == ui::Ringpixel::Rand ? stift : 0u;
            p = ~(quelle ^ p) & 0x00FFFFFFu;
        }
    }
}

// rgba_ takes its size from pixel_, which must therefore stay declared before it.
Gewinnflaeche::Gewinnflaeche(ui::Zufall zufall)
    : zufall_(zufall)
    , pixel_(static_cast<std::size_t>(ui::flaecheBreite) * ui::flaecheHoehe, 0u)
    , rgba_(pixel_.size() * 4)
{
}

void Gewinnflaeche::takt()
{
    if (const std::optional<ui::Ring> ring = schwung_.takt(zufall_))
        zeichneRing(pixel_, ui::flaecheBreite, ui::flaecheHoehe, *ring);
}

const std::vector<std::uint8_t>& Gewinnflaeche::rgba()
{
    for (std::size_t i = 0; i < pixel_.size(); ++i) {
        rgba_[4 * i] = static_cast<std::uint8_t>(pixel_[i] >> 16);
        rgba_[4 * i + 1] = static_cast<std::uint8_t>(pixel_[i] >> 8);
        rgba_[4 * i + 2] = static_cast<std::uint8_t>(pixel_[i]);
        // Opaque; the surface itself carries no alpha.
        rgba_[4 * i + 3] = 255;
    }
    return rgba_;
}

} // namespace quorvel::web
