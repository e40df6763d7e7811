// The pilot's look-ahead flies exactly like the game, and its safety check sees crashes coming.
#include "tools/autopilot/vorhersage.h"

#include "testumgebung.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvel::autopilot {
namespace {

using test::TestUmgebung;

// A level with a wall, a ledge and two pads; the taxi starts at (363, 4).
constexpr const char* Level = "[2]\nLeft=300\ntop=300\n[3]\nLeft=500\ntop=450\n"
                              "[Kollision]\nAnzahl=1\n0_l=450\n0_t=100\n0_r=470\n0_b=500\n"
                              "1_l=200\n1_t=309\n1_r=360\n1_b=320\n";

Gelaende gelaendeVon(const Spiel& spiel)
{
    Gelaende g;
    g.hindernisse = {{450, 100, 470, 500}, {200, 309, 360, 320}};
    for (int n = 2; n <= 9; ++n)
        g.pads[n - 2] = spiel.anzeige().pad(n);
    g.rand = 0;
    return g;
}

TEST(Autopilot, VorhersageFliegtWieDasSpiel)
{
    // Key patterns that climb, hover, drift into the wall and onto the pads.
    const std::vector<std::vector<Tasten>> muster = {
        {{}, {}, {false, false, true}},
        {{false, true, true}, {false, true, false}, {}},
        {{true, false, true}, {true, false, false}, {false, false, true}, {}},
        {{}, {}, {}, {false, false, true}, {false, true, false}},
    };
    for (std::size_t m = 0; m < muster.size(); ++m) {
        SCOPED_TRACE("pattern " + std::to_string(m));
        test::TempOrdner ordner;
        TestUmgebung umgebung;
        umgebung.dialog = ordner.schreibe("probe.qv", Level);
        Spiel spiel(umgebung);
        spiel.ladeLevel();
        spiel.starteSpiel();
        const Gelaende g = gelaendeVon(spiel);
        Flug flug{spiel.anzeige().taxi, 0, 0, false};
        for (int t = 0; t < 400; ++t) {
            const Tasten& tasten = muster[m][t % muster[m].size()];
            umgebung.links = tasten.links;
            umgebung.rechts = tasten.rechts;
            umgebung.hoch = tasten.hoch;
            const Ausgang ausgang = takt(flug, tasten, g);
            spiel.tick();
            const bool abgestuerzt = std::find(umgebung.ereignisse.begin(), umgebung.ereignisse.end(), "explosion")
                != umgebung.ereignisse.end();
            ASSERT_EQ(ausgang == Ausgang::Absturz, abgestuerzt) << "tick " << t;
            if (abgestuerzt)
                break;
            if (ausgang == Ausgang::Gelandet) {
                ASSERT_TRUE(spiel.zustand().gelandet) << "tick " << t;
                break;
            }
            ASSERT_EQ(flug.taxi, spiel.anzeige().taxi) << "tick " << t;
            ASSERT_EQ(flug.geschwX, spiel.zustand().geschwX) << "tick " << t;
            ASSERT_EQ(flug.geschwY, spiel.zustand().geschwY) << "tick " << t;
        }
    }
}

TEST(Autopilot, SicherheitspruefungSiehtDieWand)
{
    Gelaende g;
    g.hindernisse = {{450, 0, 470, 500}};
    g.pads.fill({-100, -100});
    // Rushing at the wall, 10 pixels away: more speed is refused, braking just stops in time.
    const Flug schnell{{415, 200}, 3.0, 0.0, false};
    EXPECT_FALSE(sicher(schnell, {false, true, true}, g));
    EXPECT_TRUE(sicher(schnell, bremse(schnell), g));
    // Far from the wall anything goes for a while.
    const Flug weit{{100, 200}, 0.0, 0.0, false};
    EXPECT_TRUE(sicher(weit, {false, true, false}, g));
    // Falling fast onto a pad right below is a crash; slowly it is a landing.
    g.pads[0] = {100, 300};
    EXPECT_FALSE(sicher({{112, 281}, 0.0, 3.5, false}, {}, g));
    EXPECT_TRUE(sicher({{112, 281}, 0.0, 1.0, false}, {}, g));
}

} // namespace
} // namespace quorvel::autopilot
