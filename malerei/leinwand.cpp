// The level picture: pixel access, blending and conversion to 8-bit colour.
#include "leinwand.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvel::malerei {

// Colours and the solid mask share this row-by-row index, so both need coordinates that pass
// innen; with NDEBUG the assert is gone, and x = BildBreite would silently hit the next row's
// first pixel.
std::size_t Leinwand::index(int x, int y)
{
    assert(innen(x, y));
    return static_cast<std::size_t>(y) * BildBreite + static_cast<std::size_t>(x);
}

void Leinwand::mische(int x, int y, Farbe f, float deckung)
{
    const float d = std::clamp(deckung, 0.0f, 1.0f);
    Farbe& p = pixel_[index(x, y)];
    p = {p.r + (f.r - p.r) * d, p.g + (f.g - p.g) * d, p.b + (f.b - p.b) * d};
}

std::vector<std::uint8_t> Leinwand::rgb() const
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixel_.size() * 3);
    // Painting leaves channels unclamped, so dither or shading may push them past 255; without the
    // clamp, 256 would wrap to 0.
    const auto kanal = [](float wert) { return static_cast<std::uint8_t>(std::lround(std::clamp(wert, 0.0f, 255.0f))); };
    for (const Farbe& f : pixel_) {
        bytes.push_back(kanal(f.r));
        bytes.push_back(kanal(f.g));
        bytes.push_back(kanal(f.b));
    }
    return bytes;
}

} // namespace quorvel::malerei
