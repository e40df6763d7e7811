// Measuring a level's difficulty: the narrowest passage of the route, the room at the pads, a script's ticks.
#include "levelbau/messen.h"

#include "level/levelleser.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::levelbau {
namespace {

// A floor, and a wall from the top to the floor with a slot 28 pixels high: pads 2, 3, 4 and 5
// left of it, 6 to 9 right of it, so that every leg but the first goes through the slot. Pad 3
// stands in a bay 50 wide, pad 4 under a ledge 40 pixels above its top.
const std::string Schlitzlevel = "[2]\nLeft=20\ntop=471\n[3]\nLeft=100\ntop=471\n[4]\nLeft=220\ntop=471\n"
                                 "[5]\nLeft=320\ntop=471\n[6]\nLeft=450\ntop=471\n[7]\nLeft=520\ntop=471\n"
                                 "[8]\nLeft=590\ntop=471\n[9]\nLeft=660\ntop=471\n"
                                 "[Kollision]\nAnzahl=5\n"
                                 "0_l=0\n0_t=480\n0_r=750\n0_b=500\n"       // the floor
                                 "1_l=400\n1_t=0\n1_r=430\n1_b=300\n"       // the wall above the slot
                                 "2_l=400\n2_t=328\n2_r=430\n2_b=480\n"     // and below it
                                 "3_l=70\n3_t=400\n3_r=100\n3_b=480\n"      // the bay's walls
                                 "4_l=150\n4_t=400\n4_r=180\n4_b=480\n"
                                 "5_l=200\n5_t=421\n5_r=300\n5_b=431\n";    // the ledge over pad 4

TEST(Messen, engsteStelleUndLanderaum)
{
    const Messung m = miss(leseLevelInhalt(Schlitzlevel));
    // 28 pixels of slot for a taxi 15 high; the first leg through it is the one from pad 2 to 9.
    EXPECT_EQ(m.engstelle.spielraum, 13);
    EXPECT_EQ(m.engstelle.von, 2);
    EXPECT_EQ(m.engstelle.nach, 9);
    EXPECT_GT(m.engstelle.ort.left + TaxiBreite, 400);
    EXPECT_LT(m.engstelle.ort.left, 430);
    EXPECT_GE(m.engstelle.ort.top, 300);
    EXPECT_LE(m.engstelle.ort.top + TaxiHoehe, 328);
    // 50 wide for a taxi 25 wide; 40 above the pad for a taxi 15 high.
    EXPECT_EQ(m.daneben, (Landeraum{3, 25, m.daneben.darueber}));
    EXPECT_EQ(m.darueber, (Landeraum{4, m.darueber.daneben, 25}));
}

TEST(Messen, wasDasSpielLiestUndWasNirgendsHinfuehrt)
{
    // Only obstacles 0 to Anzahl count: without the ledge, pad 4 has the sky above it.
    std::string ohneSims = Schlitzlevel;
    ohneSims.replace(ohneSims.find("Anzahl=5"), 8, "Anzahl=4");
    EXPECT_GT(miss(leseLevelInhalt(ohneSims)).darueber.darueber, 25);

    // The first value of a key counts: the slot's lower wall begins at 340, the slot is 40 high.
    std::string hoeher = Schlitzlevel;
    hoeher.replace(hoeher.find("Anzahl=5"), 8, "Anzahl=5\n2_t=340");
    EXPECT_EQ(miss(leseLevelInhalt(hoeher)).engstelle.spielraum, 25);

    // Pad 9 boxed in: no way leads there.
    const std::string zu = Schlitzlevel.substr(0, Schlitzlevel.find("[Kollision]")) +
                           "[Kollision]\nAnzahl=2\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n"
                           "1_l=640\n1_t=440\n1_r=750\n1_b=450\n2_l=640\n2_t=450\n2_r=650\n2_b=480\n";
    const Messung m = miss(leseLevelInhalt(zu));
    EXPECT_EQ(m.engstelle.spielraum, -1);
    EXPECT_EQ(m.engstelle.von, 2);
    EXPECT_EQ(m.engstelle.nach, 9);
}

TEST(Messen, skriptTakte)
{
    EXPECT_EQ(skriptTakte("# a flight\nload a.qv\ntick 4\nstart\ntick 5 L\ntick\n\ntick 3 -\n"), 9);
    EXPECT_EQ(skriptTakte("load a.qv\nstart\n"), 0);
    EXPECT_EQ(skriptTakte("load a.qv\ntick 5\n"), std::nullopt) << "no start";
    EXPECT_EQ(skriptTakte("load a.qv\nstart\ntick 5 X\n"), std::nullopt) << "not a script";
    EXPECT_EQ(skriptTakte(""), std::nullopt);
}

TEST(Messen, schwierigkeitWaechstMitZeitUndEnge)
{
    Messung weit;
    weit.engstelle.spielraum = 200;
    weit.daneben.daneben = 300;
    weit.darueber.darueber = 300;
    const double basis = schwierigkeit(800, weit);
    EXPECT_GT(schwierigkeit(1200, weit), basis);
    const std::function<void(Messung&)> verengt[] = {
        [](Messung& m) { m.engstelle.spielraum = 10; },
        [](Messung& m) { m.daneben.daneben = 10; },
        [](Messung& m) { m.darueber.darueber = 10; },
    };
    for (const auto& verenge : verengt) {
        Messung eng = weit;
        verenge(eng);
        EXPECT_GT(schwierigkeit(800, eng), basis);
    }
}

} // namespace
} // namespace quorvel::levelbau
