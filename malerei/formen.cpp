// Painting the solid shapes: rock, ground, ledge, ceiling, building, pillar, pipe, beam, container, brick and metal.
#include "formen.h"
#include "streuung.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace quorvel::malerei {
namespace {

// Where a pixel lies in its shape: picture position, offset from the corner, size.
struct Ort {
    int x, y;  // on the picture
    int u, v;  // from the shape's top-left corner
    int w, h;  // the shape's size
    int rechts() const { return w - 1 - u; }
    int unten() const { return h - 1 - v; }
};

// Layered rock lit from the upper left, with strata, cracks and grit.
Farbe gestein(const Ort& o, Farbe grund, std::uint32_t s)
{
    const float n = fraktal(s, o.x / 22.0f, o.y / 22.0f);
    const float fein = fraktal(s + 7, o.x / 6.0f, o.y / 6.0f);
    float k = 0.7f + 0.45f * n + 0.16f * (fein - 0.5f);
    k += 0.05f * sinus((o.y + 10.0f * n) * 0.45f);
    if (std::abs(fraktal(s + 13, o.x / 34.0f, o.y / 34.0f) - 0.5f) < 0.005f)
        k *= 0.7f; // a crack
    const float korn = anteil(s + 3, o.x, o.y);
    if (korn < 0.05f)
        k *= 0.84f;
    else if (korn > 0.975f)
        k *= 1.14f;
    k *= 1.0f - 0.22f * std::min(1.0f, static_cast<float>(o.v) / 120.0f); // darker deeper down
    if (o.v < 2)
        k *= 1.32f;
    else if (o.v < 4)
        k *= 1.12f;
    if (o.u < 2)
        k *= 1.1f;
    if (o.rechts() < 3)
        k *= 0.74f;
    if (o.unten() < 3)
        k *= 0.7f;
    return mal(grund, k);
}

// Rock under a layer of grass, sand or snow; a ledge also throws a shadow on its own underside.
Farbe schicht(const Ort& o, Farbe gestein_, Farbe decke, std::uint32_t s, int dicke, bool schatten)
{
    const int lage = dicke + static_cast<int>(std::lround(2.0f * rauschen(s + 17, o.x / 9.0f, 0.5f)));
    if (o.v < lage) {
        float k = 0.82f + 0.3f * fraktal(s + 19, o.x / 5.0f, o.y / 3.0f);
        if (o.v == 0)
            k *= 1.2f;
        if (o.rechts() < 2)
            k *= 0.8f;
        return mal(decke, k);
    }
    Farbe f = gestein(o, gestein_, s);
    if (o.v == lage)
        f = mal(f, 0.55f);
    if (schatten && o.unten() < 4)
        f = mal(f, 0.55f + 0.1f * o.unten());
    return f;
}

// A cave ceiling: dark rock with wet streaks running down to its lower edge.
Farbe decke(const Ort& o, Farbe grund, std::uint32_t s)
{
    Farbe f = gestein(o, grund, s);
    const int streifen = static_cast<int>(14.0f * anteil(s + 23, o.x / 3, 0));
    if (o.unten() < streifen)
        f = mal(f, 0.78f);
    if (o.unten() < 2)
        f = mal(f, 0.75f);
    return f;
}

// A building: lit from the left, a roof edge, a grid of windows, some of them lit.
Farbe haus(const Ort& o, Farbe wand, Farbe licht, std::uint32_t s)
{
    float k = 1.12f - 0.28f * (static_cast<float>(o.u) / o.w) + 0.1f * (fraktal(s, o.x / 4.0f, o.y / 9.0f) - 0.5f);
    if (o.u < 1)
        k *= 1.2f;
    if (o.rechts() < 2)
        k *= 0.7f;
    if (o.v < 4)
        return mal(wand, o.v == 0 ? 1.25f * k : 0.62f * k); // the roof's coping
    const int spalten = std::max(0, (o.w - 6) / 12), zeilen = std::max(0, (o.h - 10) / 16);
    const int rand = (o.w - spalten * 12) / 2;
    const int su = o.u - rand, sv = o.v - 8;
    if (su >= 0 && sv >= 0 && su < spalten * 12 && sv < zeilen * 16) {
        const int zu = su % 12, zv = sv % 16, spalte = su / 12, zeile = sv / 16;
        if (zu >= 3 && zu < 10 && zv >= 3 && zv < 13) {
            if (zu == 3 || zv == 3 || zu == 9 || zv == 12)
                return mal(wand, 0.45f * k); // frame
            const float an = anteil(s + 29, spalte, zeile);
            if (an < 0.45f) {
                const float glut = 0.75f + 0.5f * anteil(s + 31, spalte, zeile);
                return mal(licht, glut * (1.0f - 0.04f * (zv - 4)));
            }
            return mal(zwischen(wand, Farbe{40, 60, 90}, 0.6f), 0.55f + 0.1f * ((zu + zv) % 3 == 0));
        }
    }
    return mal(wand, k);
}

// A fluted pillar: round shading lit from the left, a capital and a base.
Farbe saeule(const Ort& o, Farbe stein, std::uint32_t s)
{
    const float p = (o.u + 0.5f) / o.w;
    float k = 0.42f + 0.8f * potenz(sinus(std::numbers::pi_v<float> * p), 0.6f) * (1.08f - 0.4f * p);
    k += 0.1f * (fraktal(s, o.x / 8.0f, o.y / 8.0f) - 0.5f);
    const int band = std::min(7, o.h / 4);
    if (o.v < band || o.unten() < band) {
        if (o.v == band - 1 || o.unten() == band - 1 || o.v == 0)
            k *= o.v == 0 ? 1.2f : 0.6f;
        return mal(stein, k * 1.1f);
    }
    if (o.w >= 10 && o.u % 6 == 3)
        k *= 0.82f;
    return mal(stein, k);
}

// Where a pixel lies along and across a long shape (a pipe, a beam): the longer side is "along".
struct Laengs {
    int entlang, quer;       // from the shape's start
    int laenge, dicke;       // its size along and across
    explicit Laengs(const Ort& o)
        : entlang(o.w >= o.h ? o.u : o.v)
        , quer(o.w >= o.h ? o.v : o.u)
        , laenge(std::max(o.w, o.h))
        , dicke(std::min(o.w, o.h))
    {
    }
};

// A metal pipe: round shading across it with a highlight, flanges with bolts along it, rust spots.
Farbe rohr(const Ort& o, Farbe metall, std::uint32_t s)
{
    const Laengs l(o);
    const float p = (l.quer + 0.5f) / l.dicke;
    float k = 0.38f + 0.9f * potenz(sinus(std::numbers::pi_v<float> * p), 0.7f) * (1.1f - 0.45f * p);
    if (std::abs(p - 0.28f) < 0.07f)
        k *= 1.22f; // the highlight
    k += 0.08f * (fraktal(s, o.x / 9.0f, o.y / 9.0f) - 0.5f);
    Farbe f = mal(metall, k);
    const int abstand = std::clamp(l.laenge / 4, 40, 90);
    const int ring = l.entlang % abstand;
    const bool ende = l.entlang < 5 || l.laenge - 1 - l.entlang < 5;
    if (ende || (ring < 5 && l.entlang > 10 && l.laenge - l.entlang > 10)) {
        f = mal(metall, k * 1.12f);
        if (ring == 0 || (ende && (l.entlang == 0 || l.laenge - 1 - l.entlang == 0)))
            f = mal(metall, k * 0.6f);
        const bool bolzenReihe = ende ? (l.entlang == 2 || l.laenge - 1 - l.entlang == 2) : ring == 2;
        if (bolzenReihe && l.quer % 6 == 3)
            f = mal(metall, 0.45f); // a bolt
    }
    const float rost = fraktal(s + 5, o.x / 12.0f, o.y / 12.0f);
    if (rost > 0.66f)
        f = zwischen(f, mal(Farbe{150, 74, 36}, k), std::min(1.0f, (rost - 0.66f) * 6.0f));
    return f;
}

// A wooden beam: grain along it, darker edges, knots, and nails near its ends.
Farbe balken(const Ort& o, Farbe holz, std::uint32_t s)
{
    const Laengs l(o);
    const float maser = fraktal(s, l.entlang / 60.0f, l.quer / 3.0f);
    float k = 0.78f + 0.22f * sinus(l.quer * 1.3f + 9.0f * maser) + 0.1f * (fraktal(s + 3, o.x / 5.0f, o.y / 5.0f) - 0.5f);
    const float ast = fraktal(s + 11, l.entlang / 14.0f, l.quer / 7.0f);
    if (ast > 0.7f)
        k *= 0.75f;
    if (l.quer < 2)
        k *= 1.15f;
    if (l.dicke - 1 - l.quer < 2)
        k *= 0.65f;
    const int vomEnde = std::min(l.entlang, l.laenge - 1 - l.entlang);
    if (vomEnde < 2)
        k *= 0.7f;
    if (vomEnde == 6 && (l.quer == l.dicke / 3 || l.quer == l.dicke * 2 / 3))
        return Farbe{52, 50, 48}; // a nail
    return mal(holz, k);
}

// A shipping container: ribbed steel in its colour, a frame round it, doors at one end, dirt.
Farbe container(const Ort& o, Farbe farbe, std::uint32_t s)
{
    float k = 1.0f + 0.08f * (fraktal(s, o.x / 14.0f, o.y / 14.0f) - 0.5f);
    const bool rahmen = o.v < 3 || o.unten() < 3 || o.u < 3 || o.rechts() < 3;
    if (rahmen) {
        k *= o.v == 0 || o.u == 0 ? 1.15f : 0.62f;
    } else if (o.rechts() < 22) {
        k *= (o.rechts() == 11 || o.rechts() == 12) ? 0.55f : 0.92f; // the doors
        if (o.rechts() % 11 == 5 && o.v > 5 && o.unten() > 5)
            k *= 0.7f; // their locking bars
    } else {
        k *= (o.u % 6) < 3 ? 1.06f : 0.86f; // the ribs
    }
    if (o.v > 3 && o.v < 7)
        k *= 0.9f;
    if (anteil(s + 7, o.x, o.y) < 0.04f)
        k *= 0.85f;
    return mal(farbe, k * (1.0f - 0.15f * static_cast<float>(o.v) / std::max(1, o.h)));
}

// A brick wall: staggered bricks of slightly different colour in light mortar, each lit on its top.
Farbe ziegel(const Ort& o, Farbe stein, std::uint32_t s)
{
    constexpr int Breite = 22, Hoehe = 9, Fuge = 2;
    const int reihe = o.v / Hoehe;
    const int versatz = (reihe % 2) * (Breite / 2);
    const int spalte = (o.u + versatz) / Breite;
    const int bu = (o.u + versatz) % Breite, bv = o.v % Hoehe;
    const float fein = fraktal(s + 5, o.x / 3.0f, o.y / 3.0f);
    float k;
    Farbe f;
    if (bu < Fuge || bv < Fuge) {
        f = zwischen(stein, Farbe{206, 200, 188}, 0.55f);
        k = 0.78f + 0.25f * fein;
        if (bv == 0 || bu == 0)
            k *= 0.82f; // the joint's shadow under the brick above
    } else {
        f = stein;
        k = 0.8f + 0.32f * anteil(s + 7, spalte, reihe) + 0.18f * (fein - 0.5f);
        if (bv == Fuge)
            k *= 1.16f;
        else if (bv == Hoehe - 1)
            k *= 0.82f;
        if (bu == Fuge)
            k *= 1.07f;
        else if (bu == Breite - 1)
            k *= 0.85f;
        if (anteil(s + 11, o.x, o.y) < 0.04f)
            k *= 0.86f; // grit
    }
    if (o.v < 2)
        k *= 1.2f;
    if (o.u < 2)
        k *= 1.08f;
    if (o.rechts() < 3)
        k *= 0.74f;
    if (o.unten() < 3)
        k *= 0.7f;
    return mal(f, k);
}

// Riveted metal plates: brushed, with bevelled seams and a rivet in each corner of a plate.
Farbe metall(const Ort& o, Farbe blech, std::uint32_t s)
{
    constexpr int Breite = 40, Hoehe = 28;
    const int pu = o.u % Breite, pv = o.v % Hoehe;
    float k = 0.86f + 0.2f * rauschen(s + 3, o.x / 40.0f, o.y / 1.6f) + 0.06f * (anteil(s + 9, o.x, o.y) - 0.5f);
    k *= 1.1f - 0.22f * std::min(1.0f, static_cast<float>(o.v) / 160.0f);
    if (pu == 0 || pv == 0)
        k *= 0.5f; // the seam
    else if (pu == 1 || pv == 1)
        k *= 1.22f; // the next plate's lit edge
    else if (pu == Breite - 1 || pv == Hoehe - 1)
        k *= 0.78f;
    for (const int nu : {5, Breite - 5})
        for (const int nv : {5, Hoehe - 5}) {
            const float du = static_cast<float>(pu - nu), dv = static_cast<float>(pv - nv);
            if (du * du + dv * dv <= 2.6f)
                k = du + dv < 0.0f ? 1.5f : (du + dv > 0.5f ? 0.55f : 1.15f);
        }
    if (o.v < 2)
        k *= 1.3f;
    if (o.u < 2)
        k *= 1.15f;
    if (o.rechts() < 2)
        k *= 0.6f;
    if (o.unten() < 2)
        k *= 0.55f;
    return mal(blech, k);
}

} // namespace

void maleForm(Art art, const Rechteck& r, Farbe grund, const Thema& thema, std::uint32_t samen, Leinwand& l)
{
    assert(r.right > r.left && r.bottom > r.top && "a shape is a rectangle the right way round");
    assert(r.left >= -100000 && r.top >= -100000 && r.right <= 100000 && r.bottom <= 100000);
    const int w = r.right - r.left, h = r.bottom - r.top;
    for (int y = std::max(0, r.top); y < std::min(BildHoehe, r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(BildBreite, r.right); ++x) {
            const Ort o{x, y, x - r.left, y - r.top, w, h};
            Farbe f;
            switch (art) {
            case Art::Fels: f = gestein(o, grund, samen); break;
            case Art::Boden: f = schicht(o, grund, thema.oberflaeche, samen, 5, false); break;
            case Art::Sims: f = schicht(o, grund, thema.oberflaeche, samen, 3, true); break;
            case Art::Decke: f = decke(o, grund, samen); break;
            case Art::Haus: f = haus(o, grund, thema.fenster, samen); break;
            case Art::Saeule: f = saeule(o, grund, samen); break;
            case Art::Rohr: f = rohr(o, grund, samen); break;
            case Art::Balken: f = balken(o, grund, samen); break;
            case Art::Container: f = container(o, grund, samen); break;
            case Art::Ziegel: f = ziegel(o, grund, samen); break;
            case Art::Metall: f = metall(o, grund, samen); break;
            }
            l.setzeFest(x, y, f);
        }
}

} // namespace quorvel::malerei
