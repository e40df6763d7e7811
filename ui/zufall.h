// The program's random generator, behind a small interface so that tests can choose the numbers.
#pragma once

#include <cstdint>

namespace quorvel::ui {

// Random(n) yields 0 ... n - 1 for n >= 1.
class Zufallsquelle {
public:
    virtual ~Zufallsquelle() = default;
    virtual int Random(int n) = 0;
};

// A 32-bit linear congruential sequence, copyable, so that a copy continues with exactly
// the same numbers.
class Zufall final : public Zufallsquelle {
public:
    explicit Zufall(std::uint32_t saat) : saat_(saat) {}
    static Zufall ausUhr(); // seeded from the clock
    int Random(int n) override;

private:
    std::uint32_t saat_;
};

} // namespace quorvel::ui
