// The win window's logic without a window: colour swing, rounding, random draws and ring shapes.
#include "ui/farbschwung.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace quorvel::ui {
namespace {

// Hands out the given numbers in turn and records every n it was asked for.
class Vorgabe final : public Zufallsquelle {
public:
    // The list must not be empty: the first draw would then throw std::out_of_range from at().
    explicit Vorgabe(std::vector<int> zahlen) : zahlen_(std::move(zahlen)) {}
    int Random(int n) override
    {
        // Records n but does not apply it to the answer, so a test has to supply numbers below
        // each bound itself.
        gefragt.push_back(n);
        const int zahl = zahlen_.at(naechste_);
        // Wraps to the front, so a single {0} serves any number of draws.
        naechste_ = (naechste_ + 1) % zahlen_.size();
        return zahl;
    }
    std::vector<int> gefragt;

private:
    std::vector<int> zahlen_;
    std::size_t naechste_ = 0;
};

// Green channel after each of the 20 blending ticks, at steps 5, 10 up to 100. Step 5 gives 255 *
// 0.95 = 242.25, so 242; step 10 gives 229.5, which goes to the even 230.
constexpr std::array<int, 20> gruenGelbNachRot = {242, 230, 217, 204, 191, 178, 166, 153, 140, 128,
                                                  115, 102, 89,  76,  64,  51,  38,  26,  13,  0};
// The way back holds the same roundings in reverse, but starts at 13 and ends at 255, because the
// start colour itself is not repeated after a turn.
constexpr std::array<int, 20> gruenRotNachGelb = {13,  26,  38,  51,  64,  76,  89,  102, 115, 128,
                                                  140, 153, 166, 178, 191, 204, 217, 230, 242, 255};

TEST(Farbschwung, SchwingtVonGelbNachRotUndZurueckUndWendetOhneFarbwechsel)
{
    Farbschwung schwung;
    Vorgabe zufall({0});
    // Copied before the first tick, so the end of the test can compare against the untouched
    // starting state.
    const Farbschwung anfang = schwung;
    EXPECT_EQ(anfang.textFarbe, gelb);

    struct Halbschwung {
        const std::array<int, 20>& gruen;
        bool umgekehrtDanach;
    };
    // Order matters: the second half swing continues from the state the first one left in schwung.
    for (const Halbschwung halb : {Halbschwung{gruenGelbNachRot, true}, Halbschwung{gruenRotNachGelb, false}}) {
        for (std::size_t i = 0; i < halb.gruen.size(); ++i) {
            SCOPED_TRACE("blending tick " + std::to_string(i + 1));
            EXPECT_TRUE(schwung.takt(zufall).has_value());
            EXPECT_EQ(schwung.Schritt, 5 * static_cast<int>(i + 1));
            EXPECT_EQ(schwung.textFarbe, farbwert(255, halb.gruen[i], 0));
        }
        // Tick 21 of each half swing only turns: it resets the step and swaps start and end while
        // the text colour stays. A full swing therefore takes 42 ticks.
        const Farbwert vorDerWende = schwung.textFarbe;
        EXPECT_FALSE(schwung.takt(zufall).has_value()) << "the turning tick draws no ring";
        EXPECT_EQ(schwung.textFarbe, vorDerWende);
        EXPECT_EQ(schwung.Schritt, 0);
        EXPECT_EQ(schwung.Umgekehrt, halb.umgekehrtDanach);
        EXPECT_EQ(schwung.StartFarbe, halb.umgekehrtDanach ? rot : gelb);
        EXPECT_EQ(schwung.EndFarbe, halb.umgekehrtDanach ? gelb : rot);
    }
    // Two half swings bring back the state the program started with.
    EXPECT_EQ(schwung.StartFarbe, anfang.StartFarbe);
    EXPECT_EQ(schwung.textFarbe, gelb);
}

struct Mischfall {
    Farbwert start, ende;
    int schritt;
    Farbwert erwartet;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Mischfall. Without std::dec, step 50 would print as 32.
void PrintTo(const Mischfall& f, std::ostream* aus)
{
    *aus << std::hex << f.start << " -> " << f.ende << std::dec << " at " << f.schritt;
}

class Mischen : public ::testing::TestWithParam<Mischfall> {};

TEST_P(Mischen, RundetHalbeZurGeradenZahlJeKanal)
{
    const Mischfall& f = GetParam();
    EXPECT_EQ(mischeFarbe(f.start, f.ende, f.schritt), f.erwartet) << std::hex << f.erwartet;
}

// The .5 rows tell the rounding modes apart: 229.5 must become 230, which truncation misses, and
// 178.5 must become 178, which rounding half up misses.
INSTANTIATE_TEST_SUITE_P(Tabelle, Mischen, ::testing::Values(
    // Halves go to the even neighbour, up and down, in each channel on its own.
    Mischfall{farbwert(0, 0, 0), farbwert(1, 3, 5), 50, farbwert(0, 2, 2)},     // 0.5, 1.5, 2.5
    Mischfall{farbwert(1, 3, 5), farbwert(0, 0, 0), 50, farbwert(0, 2, 2)},     // 0.5, 1.5, 2.5 from above
    Mischfall{gelb, rot, 10, farbwert(255, 230, 0)},                            // 229.5
    Mischfall{gelb, rot, 30, farbwert(255, 178, 0)},                            // 178.5
    Mischfall{rot, gelb, 30, farbwert(255, 76, 0)},                             // 76.5
    Mischfall{farbwert(0, 0, 0), farbwert(0, 0, 255), 50, farbwert(0, 0, 128)}, // 127.5
    // Not halves: plain nearest.
    Mischfall{gelb, rot, 5, farbwert(255, 242, 0)},                             // 242.25
    Mischfall{rot, gelb, 5, farbwert(255, 13, 0)},                              // 12.75
    // The ends are the colours themselves.
    Mischfall{farbwert(10, 20, 30), farbwert(200, 100, 0), 0, farbwert(10, 20, 30)},
    Mischfall{farbwert(10, 20, 30), farbwert(200, 100, 0), 100, farbwert(200, 100, 0)}));

TEST(Farbschwung, EinZeichentaktZiehtSechsZahlenInFesterFolgeDerWendetaktKeine)
{
    Farbschwung schwung;
    // The first three numbers are the highest their bounds allow (344 of 345, 328 of 329, 3 of 4).
    // The colour numbers all differ, so a swapped channel shows up.
    Vorgabe zufall({344, 328, 3, 1, 2, 254});
    const std::optional<Ring> ring = schwung.takt(zufall);
    ASSERT_TRUE(ring.has_value());
    EXPECT_EQ(zufall.gefragt, (std::vector<int>{345, 329, 4, 255, 255, 255}));
    EXPECT_EQ(ring->x, 344);
    EXPECT_EQ(ring->y, 328);
    EXPECT_EQ(ring->s, 3);
    EXPECT_EQ(ring->durchmesser(), 7);
    EXPECT_EQ(ring->stift, farbwert(254, 2, 1)) << "blue is drawn first, red last";

    // Jumps to the end of a half swing, so the next tick is the turning one.
    schwung.Schritt = 100;
    // Drops the six recorded bounds; otherwise the check for no draws would see the earlier
    // tick's.
    zufall.gefragt.clear();
    EXPECT_FALSE(schwung.takt(zufall).has_value());
    EXPECT_TRUE(zufall.gefragt.empty());
}

TEST(Zufall, BleibtImBereichUndEineKopieSetztGleichFort)
{
    Zufall zufall(12345);
    for (const int n : {1, 4, 255, 329, 345}) {
        std::set<int> gesehen;
        for (int i = 0; i < 2000; ++i) {
            const int zahl = zufall.Random(n);
            ASSERT_GE(zahl, 0);
            ASSERT_LT(zahl, n);
            gesehen.insert(zahl);
        }
        // Integer division sets the bar: n = 1 needs more than 0 distinct values, n = 4 needs all
        // four, n = 345 more than 258. The fixed seed keeps the outcome repeatable.
        EXPECT_GT(gesehen.size(), static_cast<std::size_t>(n) * 3 / 4) << "n = " << n;
    }
    // Copied after 10000 draws, so the generator's current state has to be carried over, not just
    // its seed.
    Zufall kopie = zufall;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(kopie.Random(345), zufall.Random(345));
    // The large bound makes a chance match of two seeds unlikely; a small n could easily give
    // equal numbers.
    EXPECT_NE(Zufall(1).Random(1 << 30), Zufall(2).Random(1 << 30)) << "the seed matters";
}

// '.' outside, '#' outline, 'o' fill; one string per row.
std::vector<std::string> ringBild(int durchmesser)
{
    std::vector<std::string> bild;
    // Rows run in the outer loop, so each string is one horizontal line of the picture.
    for (int dy = 0; dy < durchmesser; ++dy) {
        std::string zeile;
        for (int dx = 0; dx < durchmesser; ++dx) {
            switch (ringpixel(durchmesser, dx, dy)) {
            case Ringpixel::Aussen: zeile += '.'; break;
            case Ringpixel::Rand: zeile += '#'; break;
            case Ringpixel::Innen: zeile += 'o'; break;
            }
        }
        bild.push_back(zeile);
    }
    return bild;
}

TEST(Ringpixel, KreiseVonVierBisSiebenPixelnFuellenIhrKaestchen)
{
    using Bild = std::vector<std::string>;
    EXPECT_EQ(ringBild(4), (Bild{".##.", "#oo#", "#oo#", ".##."}));
    EXPECT_EQ(ringBild(5), (Bild{".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}));
    EXPECT_EQ(ringBild(6), (Bild{".####.", "#oooo#", "#oooo#", "#oooo#", "#oooo#", ".####."}));
    EXPECT_EQ(ringBild(7), (Bild{"..###..", ".#ooo#.", "#ooooo#", "#ooooo#", "#ooooo#", ".#ooo#.", "..###.."}));
    // Nothing outside the box.
    for (const int d : {4, 7}) {
        // Valid offsets run from 0 to d - 1, so -1 and d are the first ones outside.
        EXPECT_EQ(ringpixel(d, -1, 1), Ringpixel::Aussen);
        EXPECT_EQ(ringpixel(d, d, 1), Ringpixel::Aussen);
        EXPECT_EQ(ringpixel(d, 1, d), Ringpixel::Aussen);
    }
}

} // namespace
} // namespace quorvel::ui
