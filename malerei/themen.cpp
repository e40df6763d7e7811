// The themes' palettes: the colour of each kind of shape in a level of each theme.
#include "formen.h"

#include <map>

namespace quorvel::malerei {

// Turns a theme's name into its palette, and a palette plus a kind of shape into the base colour
// that maleForm takes as grund. The table is built on the first call and kept for the rest of the
// program. Its rows are filled by position, in the order of Thema's fields: a new field or a
// changed order there needs the same change in every row, because two swapped colours still
// compile.
std::optional<Thema> themaNamens(std::string_view name)
{
    // clang-format off
    static const std::map<std::string_view, Thema> themen{
        //          fels             boden            oberflaeche      sims             decke
        //          haus             fenster          saeule           rohr             balken
        //          container        ziegel           metall
        {"fels",   {{118, 104, 92},  {102, 86, 70},   {92, 138, 58},   {128, 112, 96},  {70, 62, 58},
                    {150, 140, 128}, {255, 214, 120}, {190, 184, 170}, {120, 130, 136}, {132, 96, 62},
                    {170, 70, 50},   {150, 82, 62},   {124, 132, 142}}},
        {"wueste", {{178, 112, 62},  {196, 150, 92},  {232, 196, 130}, {170, 110, 66},  {120, 74, 46},
                    {214, 176, 126}, {255, 200, 110}, {226, 198, 150}, {150, 130, 110}, {150, 106, 64},
                    {60, 110, 150},  {184, 104, 66},  {150, 140, 124}}},
        {"stadt",  {{84, 84, 96},    {58, 58, 66},    {96, 96, 104},   {96, 92, 100},   {50, 50, 58},
                    {72, 78, 98},    {255, 212, 110}, {150, 150, 160}, {110, 116, 124}, {110, 84, 60},
                    {60, 100, 140},  {136, 70, 58},   {112, 120, 134}}},
        {"eis",    {{150, 176, 200}, {200, 214, 228}, {246, 250, 255}, {168, 196, 220}, {110, 136, 168},
                    {180, 196, 214}, {190, 240, 255}, {214, 230, 244}, {140, 160, 176}, {120, 100, 84},
                    {190, 60, 60},   {164, 118, 116}, {168, 186, 206}}},
        {"hoehle", {{118, 100, 116}, {96, 82, 94},    {120, 150, 110}, {124, 106, 118}, {104, 88, 106},
                    {110, 100, 110}, {140, 255, 220}, {150, 120, 150}, {110, 110, 120}, {116, 86, 62},
                    {90, 120, 90},   {124, 78, 76},   {108, 110, 122}}},
        {"vulkan", {{74, 62, 60},    {58, 46, 44},    {230, 90, 30},   {86, 70, 64},    {44, 36, 36},
                    {96, 80, 76},    {255, 170, 60},  {120, 96, 88},   {96, 90, 88},    {90, 64, 46},
                    {120, 60, 40},   {112, 52, 40},   {92, 88, 88}}},
        {"fabrik", {{96, 90, 86},    {70, 66, 64},    {110, 104, 96},  {104, 100, 98},  {56, 54, 56},
                    {112, 86, 72},   {255, 190, 90},  {140, 136, 130}, {150, 112, 78},  {104, 78, 56},
                    {176, 88, 44},   {140, 72, 56},   {118, 122, 128}}},
        {"mine",   {{112, 88, 66},   {92, 72, 54},    {128, 108, 76},  {120, 96, 72},   {66, 52, 42},
                    {120, 100, 80},  {255, 200, 120}, {150, 130, 110}, {104, 100, 96},  {150, 108, 64},
                    {130, 80, 48},   {132, 80, 60},   {110, 104, 98}}},
    };
    // clang-format on
    const auto it = themen.find(name);
    // Names must match exactly, so "Fels" with a capital finds nothing; the caller has to handle
    // the empty result.
    if (it == themen.end())
        return std::nullopt;
    // Hands out a copy, so a caller can change its palette without touching the table.
    return it->second;
}

// Leaves out oberflaeche and fenster, which belong to no kind of their own: maleForm reads them
// directly from the theme, for the layer on ground and ledges and for lit windows.
Farbe grundfarbe(const Thema& t, Art art)
{
    // Without a default label, compilers that check switches over enums can warn when a new kind
    // has no colour here.
    switch (art) {
    case Art::Fels: return t.fels;
    case Art::Boden: return t.boden;
    case Art::Sims: return t.sims;
    case Art::Decke: return t.decke;
    case Art::Haus: return t.haus;
    case Art::Saeule: return t.saeule;
    case Art::Rohr: return t.rohr;
    case Art::Balken: return t.balken;
    case Art::Container: return t.container;
    case Art::Ziegel: return t.ziegel;
    case Art::Metall: return t.metall;
    }
    // Reached only by a value outside the listed kinds, such as one cast from an integer; without
    // a return here, running off the function's end would be undefined behaviour.
    return t.fels;
}

} // namespace quorvel::malerei
