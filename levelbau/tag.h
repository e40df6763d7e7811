// The level of the day: a date, its weekday and the description drawn for it from the generator's parts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::levelbau {

struct Datum {
    int jahr = 2000;
    int monat = 1; // 1 .. 12
    int tag = 1;   // 1 .. the month's last day
    friend bool operator==(const Datum&, const Datum&) = default;
    friend auto operator<=>(const Datum&, const Datum&) = default;
};

// "YYYY-MM-DD" of a real day of the years 2000 to 9999 (leap days where the calendar has them);
// anything else gives none.
std::optional<Datum> leseDatum(std::string_view text);
std::string isoText(const Datum& d);     // "2026-12-18"
std::string deutschText(const Datum& d); // "18.12.2026"

// Days since 1970-01-01 and back; the date days later (or earlier, for a negative number).
long tageSeit1970(const Datum& d);
Datum datumNach(const Datum& d, long tage);

// 0 Monday .. 6 Sunday.
int wochentag(const Datum& d);
std::string_view wochentagName(const Datum& d); // "Montag" .. "Sonntag"

// The day's difficulty, rising over the week: "leicht" on Monday .. "Meisterstück" on Sunday.
std::string_view schwierigkeitName(const Datum& d);

// The name of the day's level files: "tag-2026-12-18" (.qv, .bmp, -par.txt).
std::string tagesname(const Datum& d);

// The chapter the days' levels stand in.
inline constexpr std::string_view TagesKapitel = "Tagesflug";

// The description of the date's level (docs/levels.md's format), drawn with a seed from the date and
// the variant alone: integer arithmetic only, the same text on every machine. A variant is
// the next try when the autopilot could not prove the one before winnable.
std::string tagesBeschreibung(const Datum& d, int variante);

} // namespace quorvel::levelbau
