// The level of the day: dates, and a description drawn from the date with integer dice alone.
#include "tag.h"

#include "game/geometrie.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <vector>

namespace quorvel::levelbau {
namespace {

// Turns a date into the text of a level description, with the calendar arithmetic this needs. The
// date becomes a day count, which gives the weekday and, with the variant, the seed of the dice.
// The weekday sets how high, how many and how large things get. Landscape, sky, pads, ceiling and
// floating shapes are then drawn in turn from one dice object, and accepted shapes leave blocked
// areas that later ones must avoid. Since all draws share one sequence, adding, removing or moving
// a draw changes everything drawn after it.
bool schaltjahr(int j) { return (j % 4 == 0 && j % 100 != 0) || j % 400 == 0; }

// The month must be 1 to 12, since it indexes the table directly.
int tageImMonat(int jahr, int monat)
{
    static constexpr std::array<int, 12> tage{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 && schaltjahr(jahr) ? 29 : tage[static_cast<std::size_t>(monat - 1)];
}

std::string zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Dice of our own (splitmix64): the same numbers on every machine and in every library.
class Wuerfel {
public:
    explicit Wuerfel(std::uint64_t samen) : z_(samen) {}

    // The state moves on by a fixed odd step and only the returned copy is mixed. Unsigned
    // overflow wraps by definition, and the sequence relies on that.
    std::uint64_t naechste()
    {
        std::uint64_t z = (z_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // von .. bis, both included.
    int zahl(int von, int bis) { return bis <= von ? von : von + static_cast<int>(naechste() % std::uint64_t(bis - von + 1)); }
    // The draw lies in 0 .. 99, so 70 hits for 70 of the 100 values. A number is used up either
    // way.
    bool chance(int prozent) { return zahl(0, 99) < prozent; }
    template <class T, std::size_t N> const T& eines(const std::array<T, N>& a) { return a[naechste() % N]; }

private:
    std::uint64_t z_;
};

struct Farbe3 {
    int r, g, b;
};

std::string farbText(Farbe3 f)
{
    // Exactly "#", six hex digits and the final zero. {60, 110, 170} becomes "#3c6eaa"; the masks
    // keep each channel to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", f.r & 255, f.g & 255, f.b & 255);
    return text;
}

Farbe3 zittere(Wuerfel& w, Farbe3 f, int um)
{
    // Each channel moves on its own and is held within 0 .. 255, so 250 with a shift of 12 ends at
    // 255.
    const auto k = [&](int c) { return std::max(0, std::min(255, c + w.zahl(-um, um))); };
    // Braces evaluate from left to right, which fixes the order of the three draws.
    return {k(f.r), k(f.g), k(f.b)};
}

// A theme with its sky, what its pads stand on and what hangs in its air.
struct Landschaft {
    const char* thema;
    bool hoehle;           // a back wall and a ceiling instead of the sky
    Farbe3 oben, unten;    // the sky, or the wall (oben)
    const char* sockel;    // the kind of shape under a pad
    // A kind listed twice is twice as likely: "fels", "sims", "fels" gives rock in two of three
    // draws.
    std::array<const char*, 3> brocken; // kinds of the shapes in the air
    const char* satz;      // for the chooser
};

constexpr std::array<Landschaft, 5> Draussen{{
    {"fels", false, {60, 110, 170}, {220, 200, 170}, "fels", {"fels", "sims", "fels"}, "Felsen unter offenem Himmel."},
    {"wueste", false, {43, 47, 107}, {243, 163, 92}, "fels", {"fels", "sims", "fels"}, "Tafelberge in der Wüste."},
    {"stadt", false, {20, 24, 60}, {90, 80, 120}, "haus", {"ziegel", "metall", "sims"}, "Dächer einer Stadt bei Nacht."},
    {"eis", false, {120, 160, 210}, {235, 240, 250}, "fels", {"fels", "sims", "fels"}, "Eis und Schnee im Licht."},
    {"fabrik", false, {70, 80, 100}, {190, 170, 150}, "container", {"metall", "rohr", "balken"}, "Hallen und Rohre einer Fabrik."},
}};
// Only the first colour is used in a cave, for the wall; the second is never read.
constexpr std::array<Landschaft, 3> Drinnen{{
    {"hoehle", true, {40, 30, 44}, {0, 0, 0}, "fels", {"fels", "sims", "fels"}, "Eine Höhle tief im Berg."},
    {"vulkan", true, {34, 18, 16}, {0, 0, 0}, "fels", {"fels", "sims", "fels"}, "Ein Vulkan von innen."},
    {"mine", true, {36, 28, 20}, {0, 0, 0}, "fels", {"balken", "fels", "sims"}, "Die Stollen einer Mine."},
}};

constexpr std::array<std::string_view, 7> Wochentage{"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
// Indexed by weekday like the names above. Days that share a word still differ in their step, so
// Tuesday is built harder than Monday.
constexpr std::array<std::string_view, 7> Schwierigkeiten{"leicht", "leicht", "mittel", "mittel", "schwer", "sehr schwer", "Meisterstück"};

bool frei(const Rechteck& r, const std::vector<Rechteck>& sperren)
{
    for (const Rechteck& s : sperren)
        if (Ueberlappen(r, s))
            return false;
    return true;
}

// Growing a candidate before the test demands that much distance from everything blocked.
Rechteck umgeben(const Rechteck& r, int rand) { return {r.left - rand, r.top - rand, r.right + rand, r.bottom + rand}; }

} // namespace

std::optional<Datum> leseDatum(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Any character that is not a digit gives -1, which the range checks below reject for year,
    // month and day alike.
    const auto zahl = [&](std::size_t von, std::size_t laenge) {
        int n = 0;
        for (std::size_t i = von; i < von + laenge; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    const Datum d{zahl(0, 4), zahl(5, 2), zahl(8, 2)};
    // The order matters: the month is known to be valid before tageImMonat uses it as an index.
    if (d.jahr < 2000 || d.monat < 1 || d.monat > 12 || d.tag < 1 || d.tag > tageImMonat(d.jahr, d.monat))
        return std::nullopt;
    return d;
}

std::string isoText(const Datum& d) { return std::to_string(d.jahr) + "-" + zweistellig(d.monat) + "-" + zweistellig(d.tag); }

std::string deutschText(const Datum& d) { return zweistellig(d.tag) + "." + zweistellig(d.monat) + "." + std::to_string(d.jahr); }

// The civil calendar's days (H. Hinnant's days_from_civil and civil_from_days).
long tageSeit1970(const Datum& d)
{
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last.
    const long y = d.jahr - (d.monat <= 2);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    // Days since 1 March. For 1970-01-01 the shifted year is 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and the sum below comes to 0.
    const long doy = (153 * (d.monat + (d.monat > 2 ? -3 : 9)) + 2) / 5 + d.tag - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Datum datumNach(const Datum& d, long tage)
{
    const long z = tageSeit1970(d) + tage + 719468;
    // Division rounds towards zero, so negative values are shifted first to round down.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March as 0, so 10 and 11 are January and February; the line below gives these
    // two the following year.
    const int monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (monat <= 2)), monat, tag};
}

int wochentag(const Datum& d)
{
    // 1970-01-01 was a Thursday (3).
    const long t = (tageSeit1970(d) + 3) % 7;
    // The remainder of a negative number is negative: day -4 gives -1, which becomes 6, a Sunday.
    return static_cast<int>(t < 0 ? t + 7 : t);
}

std::string_view wochentagName(const Datum& d) { return Wochentage[static_cast<std::size_t>(wochentag(d))]; }

std::string_view schwierigkeitName(const Datum& d) { return Schwierigkeiten[static_cast<std::size_t>(wochentag(d))]; }

std::string tagesname(const Datum& d) { return "tag-" + isoText(d); }

std::string tagesBeschreibung(const Datum& d, int variante)
{
    const int stufe = wochentag(d); // 0 (Monday) .. 6 (Sunday)
    // The variant shifts the seed, so another try at the same date draws a new level from the
    // first number on.
    Wuerfel w(static_cast<std::uint64_t>(tageSeit1970(d)) * 1000003ull + static_cast<std::uint64_t>(variante) * 7919ull + 0x7A6E5151ull);
    // Saturday and Sunday lead into a cave, the other days outside.
    const Landschaft& land = stufe >= 5 ? w.eines(Drinnen) : w.eines(Draussen);

    std::ostringstream t;
    // In a chain of << the left side is evaluated first, so the draws inside it happen in the
    // order they are written.
    t << "; Tagesflug " << isoText(d) << " (" << wochentagName(d) << ", Variante " << variante
      << "): gezogen von quorvel-levelbau --tag.\n"
      << "name    Tagesflug " << deutschText(d) << "\n"
      << "beschreibung " << wochentagName(d) << ", " << schwierigkeitName(d) << ": " << land.satz << "\n"
      << "kapitel " << TagesKapitel << "\n"
      << "autor   Quorvel\n"
      << "bild    bmp\n"
      << "samen   " << w.zahl(1, 999999) << "\n"
      << "thema   " << land.thema << "\n";
    if (land.hoehle) {
        t << "wand    " << farbText(zittere(w, land.oben, 8)) << "\n"
          << "glimmer " << w.zahl(40, 160) << "\n";
    } else {
        t << "himmel  " << farbText(zittere(w, land.oben, 12)) << " " << farbText(zittere(w, land.unten, 12)) << "\n";
        if (w.chance(70))
            t << (w.chance(50) ? "sonne   " : "mond    ") << w.zahl(40, 710) << " " << w.zahl(40, 200) << " "
              << w.zahl(14, 36) << " " << farbText(zittere(w, {255, 236, 190}, 12)) << "\n";
        t << "sterne  " << w.zahl(0, 60) << "\n"
          << "wolken  " << w.zahl(0, 6) << "\n";
        for (int h = w.zahl(0, 2); h > 0; --h)
            t << "huegel  " << farbText(zittere(w, {120, 110, 120}, 40)) << " " << w.zahl(380, 460) << " "
              << w.zahl(30, 90) << "\n";
    }

    // The ground, and what keeps the air free: the start, each pad's way down, the shapes so far.
    t << "\nboden   0 470 750 500\n";
    // The first blocked area is the start; its 330 .. 420 is the same gap the cave ceiling leaves
    // open.
    std::vector<Rechteck> sperren{{330, 0, 420, 80}};
    std::vector<Rechteck> formen;

    // Eight pads, one in each eighth of the field, on pedestals that grow with the week. The
    // numbers are dealt at random, so that the route's legs cross the field.
    std::array<int, 8> nummern{2, 3, 4, 5, 6, 7, 8, 9};
    // Each slot swaps with itself or an earlier one, so every number from 2 to 9 still occurs
    // exactly once.
    for (std::size_t i = nummern.size() - 1; i > 0; --i)
        std::swap(nummern[i], nummern[static_cast<std::size_t>(w.zahl(0, static_cast<int>(i)))]);
    // 40 pixels on Monday, 280 on Sunday.
    const int hoechsterSockel = 40 + 40 * stufe;
    std::ostringstream pads;
    for (int feld = 0; feld < 8; ++feld) {
        const int links = feld * 93, rechts = links + 93;
        // The pad keeps at least 6 pixels from both edges of its eighth.
        const int padLinks = links + w.zahl(6, 93 - PadBreite - 6);
        // A quarter of the pads get height 0 and no pedestal; their top is then 461, just above
        // the ground at 470.
        const int hoehe = w.chance(25) ? 0 : w.zahl(20, hoechsterSockel);
        const int padOben = 461 - hoehe;
        if (hoehe > 0) {
            // The pedestal reaches from the pad's lower edge to the ground and may stick out up to
            // 6 pixels on each side, but never into the neighbouring eighth.
            const Rechteck sockel{std::max(links, padLinks - w.zahl(0, 6)), padOben + PadHoehe,
                                  std::min(rechts, padLinks + PadBreite + w.zahl(0, 6)), 470};
            t << land.sockel << " " << sockel.left << " " << sockel.top << " " << sockel.right << " " << sockel.bottom << "\n";
            sperren.push_back(umgeben(sockel, 10));
        }
        // Keeps the way down open: 75 pixels above the pad and 15 to either side.
        sperren.push_back({padLinks - 15, padOben - 75, padLinks + PadBreite + 15, padOben + PadHoehe});
        pads << "pad " << nummern[static_cast<std::size_t>(feld)] << "   " << padLinks << " " << padOben << "\n";
    }

    // A cave's ceiling with a hole for the start, and what hangs from it.
    if (land.hoehle) {
        const int decke = w.zahl(20, 40);
        t << "decke   0 0 330 " << decke << "\ndecke   420 0 750 " << decke << "\n";
        // Two to four on Saturday, three to five on Sunday. After 60 tries the loop gives up and
        // the cave simply has fewer.
        for (int n = stufe - 3 + w.zahl(0, 2), versuche = 0; n > 0 && versuche < 60; ++versuche) {
            const int breite = w.zahl(18, 40), x = w.zahl(0, 750 - breite);
            const Rechteck zapfen{x, decke, x + breite, decke + w.zahl(30, 110)};
            // The ceiling is not among the blocked areas, because these shapes have to touch it.
            if (!frei(umgeben(zapfen, 30), sperren))
                continue;
            t << "fels    " << zapfen.left << " " << zapfen.top << " " << zapfen.right << " " << zapfen.bottom << "\n";
            sperren.push_back(umgeben(zapfen, 5));
            --n;
        }
    }

    // Shapes in the air: more and larger day by day, never closer than a taxi's length to another.
    for (int n = stufe + w.zahl(0, stufe / 2 + 1), versuche = 0; n > 0 && versuche < 80; ++versuche) {
        // Up to 60 by 30 pixels on Monday and 180 by 60 on Sunday.
        const int breite = w.zahl(30, 60 + 20 * stufe), hoehe = w.zahl(12, 30 + 5 * stufe);
        const int x = w.zahl(0, 750 - breite), y = w.zahl(90, 430 - hoehe);
        const Rechteck brocken{x, y, x + breite, y + hoehe};
        if (!frei(umgeben(brocken, 32), sperren))
            continue;
        t << w.eines(land.brocken) << " " << brocken.left << " " << brocken.top << " " << brocken.right << " "
          << brocken.bottom << "\n";
        // Stored without a margin, since every newcomer brings its own 32 pixels to the test.
        sperren.push_back(brocken);
        --n;
    }
    // The pads were collected separately so that their lines follow all shapes.
    t << "\n" << pads.str();
    return t.str();
}

} // namespace quorvel::levelbau
