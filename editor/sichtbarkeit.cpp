// Whether the picture shows the obstacles: colours counted in coarse bins, an obstacle against the free space around it.
#include "sichtbarkeit.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace quorvel::editor {
namespace {

// How far around an obstacle its free space is looked at, and how much of it there must be.
constexpr int Ring = 12;
constexpr int MinFreiImRing = 60;
// An obstacle with fewer pixels on the picture is not judged.
constexpr int MinFlaeche = 40;
// An obstacle is invisible when at least this share of its pixels has the colours of the free space.
constexpr double UnsichtbarAb = 0.5;
// A colour belongs to the free space around an obstacle when at least this share of it has it.
constexpr double HaeufigAb = 0.002;

// The solid-looking free space is looked for in cells of this size; a cell counts when most of
// its pixels are free and most of those have colours far more common in the obstacles than in the
// free space; an area is reported from this many cells on.
constexpr int Zelle = 10;
constexpr double ZelleFreiAb = 0.6;
constexpr double ZelleFestAb = 0.7;
constexpr double FestFaktor = 4.0;
constexpr int MinZellen = 6;
// Solid things are textured: a cell whose brightness hardly varies is a glow, haze or a gradient.
constexpr double MinStreuung = 5.0;

constexpr int Faecher = 4096;

// 4 bits of each of red, green and blue.
int fach(std::uint32_t p)
{
    return static_cast<int>(((p >> 20) & 0xF) << 8 | ((p >> 12) & 0xF) << 4 | ((p >> 4) & 0xF));
}

double helligkeit(std::uint32_t p)
{
    return 0.299 * ((p >> 16) & 0xFF) + 0.587 * ((p >> 8) & 0xFF) + 0.114 * (p & 0xFF);
}

// The obstacle's pixels on the picture: x in [l, r), y in [t, b); empty when it has none.
struct Flaeche {
    int l = 0, t = 0, r = 0, b = 0;
    bool leer() const { return r <= l || b <= t; }
    int groesse() const { return leer() ? 0 : (r - l) * (b - t); }
};

Flaeche aufDemBild(const Rechteck& h, const Bild& bild, int rand = 0)
{
    // Obstacles turned inside out cover no pixel; they are a problem of their own.
    if (h.right <= h.left || h.bottom <= h.top)
        return {};
    const auto klemme = [](std::int64_t v, int hoch) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, hoch)); };
    return {klemme(std::int64_t{h.left} - rand, bild.breite), klemme(std::int64_t{h.top} - rand, bild.hoehe),
            klemme(std::int64_t{h.right} + rand, bild.breite), klemme(std::int64_t{h.bottom} + rand, bild.hoehe)};
}

// 1 for every pixel of the picture inside some obstacle.
std::vector<std::uint8_t> hindernisMaske(const Bild& bild, const std::vector<Hindernis>& hindernisse)
{
    std::vector<std::uint8_t> maske(bild.pixel.size(), 0);
    for (const Hindernis& h : hindernisse) {
        const Flaeche f = aufDemBild(h.rechteck, bild);
        for (int y = f.t; y < f.b; ++y)
            std::fill_n(maske.begin() + static_cast<std::ptrdiff_t>(y) * bild.breite + f.l, f.r - f.l, 1);
    }
    return maske;
}

std::optional<double> anteil(const Bild& bild, const std::vector<std::uint8_t>& maske, const Rechteck& rechteck)
{
    const Flaeche innen = aufDemBild(rechteck, bild);
    if (innen.groesse() < MinFlaeche)
        return std::nullopt;
    const Flaeche aussen = aufDemBild(rechteck, bild, Ring);
    std::vector<int> ring(Faecher, 0);
    int frei = 0;
    for (int y = aussen.t; y < aussen.b; ++y)
        for (int x = aussen.l; x < aussen.r; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * bild.breite + x;
            if (!maske[i]) {
                ++ring[fach(bild.pixel[i])];
                ++frei;
            }
        }
    if (frei < MinFreiImRing)
        return std::nullopt;
    const double haeufig = std::max(2.0, HaeufigAb * frei);
    int wieHimmel = 0;
    for (int y = innen.t; y < innen.b; ++y)
        for (int x = innen.l; x < innen.r; ++x)
            wieHimmel += ring[fach(bild.pixel[static_cast<std::size_t>(y) * bild.breite + x])] >= haeufig;
    return static_cast<double>(wieHimmel) / innen.groesse();
}

// Cells of free space that look solid, joined into areas of neighbouring cells.
std::vector<Rechteck> festeFlaechen(const Bild& bild, const std::vector<std::uint8_t>& maske)
{
    std::vector<double> inHindernis(Faecher, 0), imFreien(Faecher, 0);
    double hindernisPixel = 0, freiePixel = 0;
    for (std::size_t i = 0; i < bild.pixel.size(); ++i) {
        if (maske[i]) {
            ++inHindernis[fach(bild.pixel[i])];
            ++hindernisPixel;
        } else {
            ++imFreien[fach(bild.pixel[i])];
            ++freiePixel;
        }
    }
    if (hindernisPixel == 0 || freiePixel == 0)
        return {};
    std::array<bool, Faecher> fest{};
    for (int f = 0; f < Faecher; ++f)
        fest[f] = inHindernis[f] / hindernisPixel > FestFaktor * (imFreien[f] / freiePixel) && inHindernis[f] >= 20;

    const int spalten = (bild.breite + Zelle - 1) / Zelle, zeilen = (bild.hoehe + Zelle - 1) / Zelle;
    std::vector<std::uint8_t> festeZelle(static_cast<std::size_t>(spalten) * zeilen, 0);
    for (int zy = 0; zy < zeilen; ++zy)
        for (int zx = 0; zx < spalten; ++zx) {
            int alle = 0, frei = 0, festAussehend = 0;
            double summe = 0, quadrate = 0;
            for (int y = zy * Zelle; y < std::min(bild.hoehe, (zy + 1) * Zelle); ++y)
                for (int x = zx * Zelle; x < std::min(bild.breite, (zx + 1) * Zelle); ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * bild.breite + x;
                    ++alle;
                    if (!maske[i]) {
                        ++frei;
                        festAussehend += fest[fach(bild.pixel[i])];
                        const double h = helligkeit(bild.pixel[i]);
                        summe += h;
                        quadrate += h * h;
                    }
                }
            const double mittel = frei ? summe / frei : 0;
            const double streuung = frei ? std::sqrt(std::max(0.0, quadrate / frei - mittel * mittel)) : 0;
            festeZelle[static_cast<std::size_t>(zy) * spalten + zx] = frei >= ZelleFreiAb * alle &&
                festAussehend >= ZelleFestAb * frei && streuung >= MinStreuung;
        }

    // Areas of cells touching at their sides, each as the rectangle around it.
    std::vector<Rechteck> flaechen;
    std::vector<std::uint8_t> gesehen(festeZelle.size(), 0);
    for (std::size_t start = 0; start < festeZelle.size(); ++start) {
        if (!festeZelle[start] || gesehen[start])
            continue;
        std::vector<std::size_t> offen{start};
        gesehen[start] = 1;
        int anzahl = 0, l = spalten, t = zeilen, r = 0, b = 0;
        while (!offen.empty()) {
            const std::size_t z = offen.back();
            offen.pop_back();
            ++anzahl;
            const int zx = static_cast<int>(z % spalten), zy = static_cast<int>(z / spalten);
            l = std::min(l, zx), t = std::min(t, zy), r = std::max(r, zx + 1), b = std::max(b, zy + 1);
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = zx + dx, ny = zy + dy;
                if (nx < 0 || ny < 0 || nx >= spalten || ny >= zeilen)
                    continue;
                const std::size_t n = static_cast<std::size_t>(ny) * spalten + nx;
                if (festeZelle[n] && !gesehen[n]) {
                    gesehen[n] = 1;
                    offen.push_back(n);
                }
            }
        }
        if (anzahl >= MinZellen)
            flaechen.push_back(
                {l * Zelle, t * Zelle, std::min(bild.breite, r * Zelle), std::min(bild.hoehe, b * Zelle)});
    }
    return flaechen;
}

} // namespace

std::optional<double> himmelsAnteil(const Bild& bild, const std::vector<Hindernis>& hindernisse, std::size_t i)
{
    assert(i < hindernisse.size());
    assert(bild.pixel.size() == static_cast<std::size_t>(bild.breite) * bild.hoehe);
    return anteil(bild, hindernisMaske(bild, hindernisse), hindernisse[i].rechteck);
}

Sichtbarkeit pruefeSichtbarkeit(const Bild& bild, const std::vector<Hindernis>& hindernisse)
{
    assert(bild.pixel.size() == static_cast<std::size_t>(bild.breite) * bild.hoehe);
    Sichtbarkeit s;
    const std::vector<std::uint8_t> maske = hindernisMaske(bild, hindernisse);
    for (const Hindernis& h : hindernisse)
        if (const std::optional<double> a = anteil(bild, maske, h.rechteck); a && *a >= UnsichtbarAb)
            s.unsichtbar.push_back(h.index);
    s.festOhneHindernis = festeFlaechen(bild, maske);
    return s;
}

} // namespace quorvel::editor
