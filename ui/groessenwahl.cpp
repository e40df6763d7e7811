// The window's sizes as plain numbers, without Qt: which sizes fit a screen, the rule for one that does not, and how a size is drawn sharp.
#include "groessenwahl.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvel::ui::groessen {
namespace {

// Products of a whole number and a ratio such as 1.25 come out a hair off.
constexpr double Haar = 1e-6;

// Rounds up, but forgives a hair: 3.0000001 stays 3, while 3.2 becomes 4.
int aufgerundet(double x)
{
    return static_cast<int>(std::ceil(x - Haar));
}

} // namespace

bool istGanz(double faktor)
{
    return std::abs(faktor - std::round(faktor)) < Haar;
}

int ganzerMassstab(int faktor, double dpr)
{
    assert(faktor >= 1 && dpr > 0);
    // Rounds down to keep square blocks: factor 3 at ratio 1.5 gives 4.5, so 4. A ratio below 1
    // still yields 1.
    return std::max(1, static_cast<int>(std::floor(faktor * dpr + Haar)));
}

Masse bildInGeraetepixeln(double faktor, double dpr)
{
    assert(faktor >= 1 - Haar && dpr > 0);
    // A whole factor uses one block size for both sides: 2 at ratio 1.25 gives 2, so 1500 x 1082.
    // Other factors round each side by itself.
    if (istGanz(faktor)) {
        const int k = ganzerMassstab(static_cast<int>(std::lround(faktor)), dpr);
        return {Flaeche.breite * k, Flaeche.hoehe * k};
    }
    return {static_cast<int>(std::lround(Flaeche.breite * faktor * dpr)),
            static_cast<int>(std::lround(Flaeche.hoehe * faktor * dpr))};
}

Masse flaecheFuer(double faktor, double dpr)
{
    // Factor 1 keeps the game's own logical size whatever the ratio.
    if (istGanz(faktor) && std::lround(faktor) == 1)
        return Flaeche;
    const Masse bild = bildInGeraetepixeln(faktor, dpr);
    // Back to logical pixels, rounded up so that the area covers the picture: 1082 / 1.25 = 865.6
    // becomes 866.
    return {aufgerundet(bild.breite / dpr), aufgerundet(bild.hoehe / dpr)};
}

bool passt(double faktor, Masse frei, Masse zusatz, double dpr)
{
    // Factor 1 passes even on a screen too small for it, which gives loops that count down a sure
    // end.
    if (faktor <= 1 + Haar)
        return true;
    const Masse noetig = flaecheFuer(faktor, dpr);
    return noetig.breite + zusatz.breite <= frei.breite && noetig.hoehe + zusatz.hoehe <= frei.hoehe;
}

double passenderFaktor(Masse frei, Masse zusatz, double dpr)
{
    // The tighter side sets the bound: 1920 x 1040 free with 60 extra in height gives min(2.56,
    // 1.811), so 1.81.
    const double grenze = std::min(static_cast<double>(frei.breite - zusatz.breite) / Flaeche.breite,
                                   static_cast<double>(frei.hoehe - zusatz.hoehe) / Flaeche.hoehe);
    // Rounding may cost a pixel: from the bound down, the first number of hundredths that fits.
    int stufen = static_cast<int>(std::floor(std::clamp(grenze, 1.0, 64.0) * Stufen + Haar));
    while (stufen > Stufen && !passt(static_cast<double>(stufen) / Stufen, frei, zusatz, dpr))
        --stufen;
    return static_cast<double>(stufen) / Stufen;
}

double angepasst(double faktor, Masse frei, Masse zusatz, double dpr)
{
    // passt also accepts factors below 1, hence the lift to 1.
    if (passt(faktor, frei, zusatz, dpr))
        return std::max(faktor, 1.0);
    return passenderFaktor(frei, zusatz, dpr);
}

std::vector<int> ganzeFaktoren(Masse frei, Masse zusatz, double dpr)
{
    std::vector<int> faktoren;
    // Ascending and never empty, as 1 always passes.
    for (int n = 1; n <= GroessterGanzerFaktor; ++n)
        if (passt(n, frei, zusatz, dpr))
            faktoren.push_back(n);
    return faktoren;
}

Masse vollbildBild(Masse geraetepixel)
{
    // The narrower of the two ratios decides; the other side follows it, rounded.
    if (static_cast<long long>(geraetepixel.breite) * Flaeche.hoehe <=
        static_cast<long long>(geraetepixel.hoehe) * Flaeche.breite) {
        // Never narrower than the game itself, so a smaller surface still gets the full 1x
        // picture. The products above are compared as long long to avoid overflow.
        const int breite = std::max(Flaeche.breite, geraetepixel.breite);
        return {breite, static_cast<int>(std::lround(static_cast<double>(breite) * Flaeche.hoehe / Flaeche.breite))};
    }
    // For 1920 x 1080 the height decides: 1080 * 750 / 541 gives a width of 1497.
    const int hoehe = std::max(Flaeche.hoehe, geraetepixel.hoehe);
    return {static_cast<int>(std::lround(static_cast<double>(hoehe) * Flaeche.breite / Flaeche.hoehe)), hoehe};
}

// Unlike vollbildBild this also shrinks below 1x, and it cuts fractions off to stay inside: 375 x
// 400 gives 375 x 270. Zero or negative sides count as 1.
Masse eingepasst(Masse geraetepixel)
{
    const long long b = std::max(1, geraetepixel.breite), h = std::max(1, geraetepixel.hoehe);
    if (b * Flaeche.hoehe <= h * Flaeche.breite)
        return {static_cast<int>(b), std::max(1, static_cast<int>(b * Flaeche.hoehe / Flaeche.breite))};
    return {std::max(1, static_cast<int>(h * Flaeche.breite / Flaeche.hoehe)), static_cast<int>(h)};
}

int zwischenFaktor(Masse bild)
{
    // The larger side decides, so the enlarged picture is only ever brought down: 1050 x 757 gives
    // 2.
    const int k = std::max(aufgerundet(static_cast<double>(bild.breite) / Flaeche.breite),
                           aufgerundet(static_cast<double>(bild.hoehe) / Flaeche.hoehe));
    return std::max(1, k);
}

bool istGanzesVielfaches(Masse bild)
{
    const int k = zwischenFaktor(bild);
    // Both sides must match the same factor: 1500 x 1082 does, 1500 x 1081 does not.
    return bild == Masse{Flaeche.breite * k, Flaeche.hoehe * k};
}

} // namespace quorvel::ui::groessen
