// The flight model's numbers: friction, gravity, thrust, the landing limits, the clock, and the one way speeds are summed.
#pragma once

#include <cstdint>

namespace quorvel {

// A constant with a 64-bit significand: negativ ? -m : m, times 2^exponent.
struct Erweitert {
    std::uint64_t m = 0;
    int exponent = 0;
    bool negativ = false;

    constexpr Erweitert operator-() const { return {m, exponent, !negativ}; }
};

// Why the sums are as exact as they are: the game was designed on a processor that adds
// a speed and a step in 80-bit registers (64-bit significand) and stores the sum as a
// double, with the steps themselves held to 64 bits. That double rounding, not a plain
// double sum, decides when a rounding tie moves the taxi by a pixel (in a fall from rest,
// the fourteenth tick moves 1 pixel, not 2), so it is computed here in integers, the same
// on every processor and compiler.
//
// 0.1, 0.2 and 0.4 rounded to 64 significant bits: 0xCCCCCCCCCCCCCCCD times 2^-67, -66, -65.
inline constexpr Erweitert Reibung{0xCCCCCCCCCCCCCCCDu, -67};    // 0.1: friction, per tick
inline constexpr Erweitert Schwerkraft{0xCCCCCCCCCCCCCCCDu, -66}; // 0.2: gravity, per tick
inline constexpr Erweitert Schub{0xCCCCCCCCCCCCCCCDu, -65};       // 0.4: an arrow key's thrust, per tick

// A sinking taxi that touches a pad lands within these limits (inclusive) and crashes beyond them.
inline constexpr double HoechsteSinkGeschw = 3.0;
inline constexpr double HoechsteQuerGeschw = 4.0;

// The game's clock: one tick every 50 ms, 20 ticks to a second of trip time; a crash freezes
// the game for 2 seconds.
inline constexpr int TaktMillisekunden = 50;
inline constexpr int TakteProSekunde = 20;
inline constexpr int FrostMillisekunden = 2000;

// A time of ticks in hundredths of a second (4037 ticks: 20185, "201,85 s"): the one conversion
// every window's time text starts from.
constexpr std::int64_t hundertstelAus(std::int64_t takte) { return takte * TaktMillisekunden / 10; }

// geschw + schritt, rounded to a 64-bit significand and then to a double, both with ties to
// even. A NaN or infinite speed gives what a plain double sum gives.
double plus(double geschw, Erweitert schritt);

} // namespace quorvel
