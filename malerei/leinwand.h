// The level picture being painted: 750 x 500 colours and the mask of pixels that solid shapes cover.
#pragma once

#include "farbe.h"

#include "game/geometrie.h"

#include <cstdint>
#include <vector>

namespace quorvel::malerei {

inline constexpr int BildBreite = SpielfeldBreite;
inline constexpr int BildHoehe = SpielfeldHoehe;

class Leinwand {
public:
    Leinwand() : pixel_(BildBreite * BildHoehe), fest_(BildBreite * BildHoehe, 0) {}

    static bool innen(int x, int y) { return x >= 0 && y >= 0 && x < BildBreite && y < BildHoehe; }

    bool fest(int x, int y) const { return fest_[index(x, y)] != 0; }
    Farbe farbe(int x, int y) const { return pixel_[index(x, y)]; }

    // Background: sky, hills, clouds, stars. It never marks a pixel solid.
    void setze(int x, int y, Farbe f) { pixel_[index(x, y)] = f; }
    void mische(int x, int y, Farbe f, float deckung);
    // A solid shape's pixel: what the taxi can crash into.
    void setzeFest(int x, int y, Farbe f)
    {
        pixel_[index(x, y)] = f;
        fest_[index(x, y)] = 1;
    }

    // 8-bit red, green, blue, row by row from the top.
    std::vector<std::uint8_t> rgb() const;

private:
    static std::size_t index(int x, int y);

    std::vector<Farbe> pixel_;
    std::vector<std::uint8_t> fest_;
};

} // namespace quorvel::malerei
