// The win window's surface of rings in the page: the colour swing and the random rings of the desktop's win window, on plain pixels.
#pragma once

#include "ui/farbschwung.h"
#include "ui/zufall.h"

#include <cstdint>
#include <vector>

namespace quorvel::web {

// Draws a ring on the 0x00RRGGBB surface in not-xor mode, as the desktop's win window does:
// each pixel of the fill inverted, each of the outline combined with the pen colour, each once;
// what lies beyond the surface is left out.
void zeichneRing(std::vector<std::uint32_t>& flaeche, int breite, int hoehe, const ui::Ring& ring);

// Black at first; the swing and the rings go on from one win to the next.
class Gewinnflaeche {
public:
    explicit Gewinnflaeche(ui::Zufall zufall);

    // One 100 ms tick of the win window: colour step and one ring, or the turn.
    void takt();
    Farbwert textFarbe() const { return schwung_.textFarbe; }
    // The surface as RGBA bytes for a canvas, flaecheBreite x flaecheHoehe.
    const std::vector<std::uint8_t>& rgba();

private:
    ui::Farbschwung schwung_;
    ui::Zufall zufall_;
    std::vector<std::uint32_t> pixel_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace quorvel::web
