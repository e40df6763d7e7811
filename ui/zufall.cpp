// The program's random generator: a 32-bit linear congruential sequence, seeded from the clock.
#include "zufall.h"

#include <cassert>
#include <chrono>

namespace quorvel::ui {

Zufall Zufall::ausUhr()
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count());
    return Zufall(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int Zufall::Random(int n)
{
    assert(n >= 1);
    saat_ = saat_ * 134775813u + 1u; // wraps modulo 2^32
    // The upper bits of the product scale the 32-bit state to 0 ... n - 1.
    return static_cast<int>((static_cast<std::uint64_t>(saat_) * static_cast<std::uint64_t>(n)) >> 32);
}

} // namespace quorvel::ui
