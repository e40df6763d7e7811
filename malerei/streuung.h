// Deterministic randomness for the level pictures: an integer hash, a small generator and value noise.
#pragma once

#include <cmath>
#include <cstdint>

namespace quorvel::malerei {

// Scatters up to three integers and a seed into 32 well-spread bits: a hash.
constexpr std::uint32_t streue(std::uint32_t samen, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0)
{
    std::uint32_t h = samen * 0x9E3779B9u ^ 0x85EBCA6Bu;
    for (const std::int32_t wert : {a, b, c}) {
        h ^= static_cast<std::uint32_t>(wert) + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
    }
    return h;
}

// A number in [0, 1) from the hash.
inline float anteil(std::uint32_t samen, std::int32_t a, std::int32_t b = 0, std::int32_t c = 0)
{
    return static_cast<float>(streue(samen, a, b, c) >> 8) / 16777216.0f;
}

// A sequence of numbers from one seed, for placing stars, clouds and windows.
class Zufallsfolge {
public:
    explicit Zufallsfolge(std::uint32_t samen) : samen_(samen) {}
    float naechste() { return anteil(samen_, zaehler_++, 0x5EED); }
    int bis(int grenze) { return static_cast<int>(naechste() * static_cast<float>(grenze)); } // 0 .. grenze-1

private:
    std::uint32_t samen_;
    std::int32_t zaehler_ = 0;
};

// sin, pow and hypot of floats, the same on every machine: computed in double and rounded once to float,
// so that the float functions of different C libraries (glibc, the browser's musl), which may differ
// in the last bit, never decide a pixel. A picture made from a description has the same bytes
// natively and in WebAssembly.
inline float sinus(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
inline float potenz(float a, float b) { return static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(b))); }
inline float abstand(float x, float y)
{
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

// Smooth value noise in [0, 1) on a unit lattice.
inline float rauschen(std::uint32_t samen, float x, float y)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float tx = x - fx, ty = y - fy;
    const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    const float a = anteil(samen, ix, iy), b = anteil(samen, ix + 1, iy);
    const float c = anteil(samen, ix, iy + 1), d = anteil(samen, ix + 1, iy + 1);
    const float oben = a + (b - a) * sx, unten = c + (d - c) * sx;
    return oben + (unten - oben) * sy;
}

// Four octaves of value noise, in [0, 1).
inline float fraktal(std::uint32_t samen, float x, float y)
{
    float summe = 0.0f, gewicht = 0.5f, gesamt = 0.0f;
    for (std::uint32_t oktave = 0; oktave < 4; ++oktave) {
        summe += gewicht * rauschen(samen + oktave * 101u, x, y);
        gesamt += gewicht;
        x *= 2.03f;
        y *= 2.03f;
        gewicht *= 0.5f;
    }
    return summe / gesamt;
}

} // namespace quorvel::malerei
