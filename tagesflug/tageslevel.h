// The level of the day made and proven: the date's description, its level file and picture, and
// the autopilot's win on it as the level's par, within a budget of search steps.
#pragma once

#include "levelbau/tag.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::tagesflug {

using levelbau::Datum;

// States the autopilot may expand on one variant's whole route. Counted in steps, never in time
// or memory: every machine and the page find the same flights and take the same variant.
inline constexpr std::uint64_t SuchSchritte = 60'000;
// Variants tried before a date is given up (never seen for a real date).
inline constexpr int Varianten = 12;

struct Tageslevel {
    Datum datum;
    int variante = 0;
    std::string name;              // "tag-2026-12-18": NAME.qv, NAME.bmp, NAME-par.txt
    std::string leveltext;         // the level file
    std::vector<std::uint8_t> bild; // its picture (a bitmap: the same bytes on every machine)
    std::string parSkript;         // the autopilot's win, a replay script that loads NAME.qv
    std::int64_t parTakte = 0;
    std::uint64_t schritte = 0;    // the search steps of the variant taken
};

// Where the work stands, for a progress bar: the variant, the leg (1 .. 8) and the steps taken.
struct Fortschritt {
    int variante = 0;
    int bein = 0;
    std::uint64_t schritte = 0;
};

// The date's level: the first variant the autopilot wins within SuchSchritte; else why none.
// fortschritt (may be empty) is called on the calling thread now and then.
std::variant<Tageslevel, std::string> baueTageslevel(const Datum& datum,
                                                     const std::function<void(const Fortschritt&)>& fortschritt = {});

// The level file and par script only, without the picture (as baueTageslevel, less the painting);
// for the tests, with a budget of steps of their own.
std::variant<Tageslevel, std::string> pruefeTageslevel(const Datum& datum, std::uint64_t schritte = SuchSchritte);

} // namespace quorvel::tagesflug
