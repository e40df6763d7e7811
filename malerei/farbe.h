// A colour of the painted level pictures, in channels of 0 to 255 as floats, and the two ways of mixing colours.
#pragma once

namespace quorvel::malerei {

struct Farbe {
    float r = 0, g = 0, b = 0; // 0 .. 255
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

// Brighter (k > 1) or darker (k < 1).
constexpr Farbe mal(Farbe f, float k) { return {f.r * k, f.g * k, f.b * k}; }

// From a (t = 0) to b (t = 1).
constexpr Farbe zwischen(Farbe a, Farbe b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

} // namespace quorvel::malerei
