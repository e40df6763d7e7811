// The window's sizes as plain numbers, without Qt: which sizes fit a screen, the rule for one that does not, and how a size is drawn sharp.
#pragma once

#include <vector>

namespace quorvel::ui::groessen {

// A width and a height in pixels.
struct Masse {
    int breite = 0;
    int hoehe = 0;
    friend bool operator==(const Masse&, const Masse&) = default;
};

// The client area at 1x, in the game's pixels.
inline constexpr Masse Flaeche{750, 541};
// The largest whole factor the menu offers.
inline constexpr int GroessterGanzerFaktor = 4;
// A size of the window is a factor in hundredths: 1.4, 1.96.
inline constexpr int Stufen = 100;

// The client area's device pixels per pixel of the game at a whole factor n on a screen of that
// pixel ratio: n times the ratio, rounded down where the ratio is no whole number, so that every
// pixel of the game stays a square block.
int ganzerMassstab(int faktor, double dpr);
// The picture's size in device pixels at factor f (>= 1): at a whole factor the whole blocks
// above, else the 1x picture f times as large, rounded to whole device pixels.
Masse bildInGeraetepixeln(double faktor, double dpr);
// The client area's size in logical pixels at factor f: just covering its picture (1: 750 x 541).
Masse flaecheFuer(double faktor, double dpr);
// Whether the factor is a whole number (within rounding).
bool istGanz(double faktor);

// Whether the window at factor f fits the free area of its screen, zusatz (menu bar and frame) on
// top of its client area, all in logical pixels. Factor 1 always fits.
bool passt(double faktor, Masse frei, Masse zusatz, double dpr);
// "Passend": the largest factor in hundredths that fits; at least 1.
double passenderFaktor(Masse frei, Masse zusatz, double dpr);
// The fit rule for any wish (the menu, a stored size, the command line): the factor itself when it
// fits, else the largest that does.
double angepasst(double faktor, Masse frei, Masse zusatz, double dpr);
// The whole factors 1 to GroessterGanzerFaktor that fit, for the menu.
std::vector<int> ganzeFaktoren(Masse frei, Masse zusatz, double dpr);

// Full screen: the largest picture with square pixels that fits that many device pixels.
Masse vollbildBild(Masse geraetepixel);
// A screen smaller than the client area at 1x (a phone): the largest picture of the client area's
// proportions within that many device pixels, smaller than 1x too (at least one pixel each way).
Masse eingepasst(Masse geraetepixel);

// Drawing the picture at that size sharp: the 1x picture enlarged by this whole factor without
// smoothing (the smallest at least as large as the picture), then brought to the picture's size
// with smoothing. At a whole multiple of the 1x size, just that factor.
int zwischenFaktor(Masse bild);
// Whether the picture is a whole multiple of the 1x size (no smoothing needed).
bool istGanzesVielfaches(Masse bild);

} // namespace quorvel::ui::groessen
