// Playfield geometry: rectangles, the overlap test and wrapping 32-bit position arithmetic.
#pragma once

#include <cstdint>

namespace quorvel {

// Sums of positions wrap around like the 32-bit registers the game was
// designed on; a level file can hold any 32-bit value, so this must never
// overflow into undefined behaviour.
constexpr std::int32_t addiere(std::int32_t a, std::int64_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(static_cast<std::uint64_t>(b)));
}

struct Punkt {
    std::int32_t left = 0;
    std::int32_t top = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// (Left, Top, Right, Bottom); Right < Left is allowed and simply compared as is.
struct Rechteck {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

constexpr Rechteck rechteckAus(Punkt p, std::int32_t breite, std::int32_t hoehe)
{
    return {p.left, p.top, addiere(p.left, breite), addiere(p.top, hoehe)};
}

// The one contact test of the game: strict overlap on both axes.
constexpr bool Ueberlappen(const Rechteck& a, const Rechteck& b)
{
    return a.right > b.left && b.right > a.left && a.bottom > b.top && b.bottom > a.top;
}

// The playfield: 750 x 500 pixels, x to the right, y downward.
inline constexpr Rechteck Spielfeld{0, 0, 750, 500};
inline constexpr std::int32_t SpielfeldBreite = Spielfeld.right;
inline constexpr std::int32_t SpielfeldHoehe = Spielfeld.bottom;

// Pads are known by their numbers, 2 to 9.
inline constexpr int ErstesPad = 2;
inline constexpr int LetztesPad = 9;

inline constexpr std::int32_t TaxiBreite = 25;
inline constexpr std::int32_t TaxiHoehe = 15;
inline constexpr std::int32_t PadBreite = 50;
inline constexpr std::int32_t PadHoehe = 9;
inline constexpr std::int32_t MarkerGroesse = 20;
inline constexpr Punkt TaxiStart{363, 4};
inline constexpr Punkt PadParkplatz{-100, -100};

// Where a taxi stands when it has landed on the middle of a pad.
constexpr Punkt landeplatz(Punkt pad)
{
    return {addiere(pad.left, (PadBreite - TaxiBreite) / 2), addiere(pad.top, -TaxiHoehe)};
}

// The room a taxi needs to sink onto the middle of a pad: where it stands when
// landed and 5 pixels above, 25 wide and 20 high. Anything in it blocks the landing.
constexpr Rechteck landeRaum(Punkt pad)
{
    const Punkt lande = landeplatz(pad);
    return {lande.left, addiere(lande.top, -5), addiere(lande.left, TaxiBreite), addiere(lande.top, TaxiHoehe)};
}

// What of the taxi touches a pad: the taxi with its foot, 3 pixels below it.
constexpr Rechteck fussRechteck(Punkt taxi)
{
    return rechteckAus(taxi, TaxiBreite, TaxiHoehe + 3);
}

} // namespace quorvel
