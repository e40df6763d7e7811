// Medals against the autopilot: a player's fastest win on a level measured against the level's par flight.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quorvel::kampagne {

enum class Medaille { Keine, Bronze, Silber, Gold, Autopilot };

// The ladder, from the summit down: a win of at most par * zaehler / nenner ticks earns the
// medal. Autopilot: as fast as the par flight (the autopilot's searched flight) or faster; Gold
// and Silber at the ratios measured with bench/medaillen_messen.cpp (docs/levels.md, "Medals").
// Below Silber any win is Bronze. Every user loops over this table.
struct Medaillenstufe {
    Medaille medaille;
    std::int64_t zaehler;
    std::int64_t nenner;
};
inline constexpr std::array<Medaillenstufe, 3> Medaillenstufen = {{
    {Medaille::Autopilot, 1, 1},
    {Medaille::Gold, 8, 5},
    {Medaille::Silber, 5, 2},
}};

// The most ticks a win may take for that medal on a level of that par: par * zaehler / nenner,
// rounded down. Nothing for Bronze (any win) and Keine. Precondition: parTakte >= 0.
std::optional<std::int64_t> hoechstensTakte(Medaille medaille, std::int64_t parTakte);

// The medal of a fastest win: the highest step of the ladder it reaches, else Bronze; none
// without a win. Without a par flight (none known yet) every win is Bronze.
// Preconditions: ticks are not negative.
Medaille medailleFuer(std::optional<std::int64_t> schnellsterSieg, std::optional<std::int64_t> parTakte);

// The next medal with a time above the one held, and the most ticks a win may take for it:
// what a tile shows and the win panel measures a flight against. Nothing without a par flight
// or with the Autopilot medal already.
struct NaechsteMedaille {
    Medaille medaille = Medaille::Keine;
    std::int64_t hoechstensTakte = 0;
    friend bool operator==(const NaechsteMedaille&, const NaechsteMedaille&) = default;
};
std::optional<NaechsteMedaille> naechsteMedaille(std::optional<std::int64_t> schnellsterSieg,
                                                 std::optional<std::int64_t> parTakte);

} // namespace quorvel::kampagne
