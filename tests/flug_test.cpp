// The flight model: gravity, friction, thrust, rounding, the speed text and the trip clock.
#include "game/runden.h"
#include "game/texte.h"
#include "testumgebung.h"

namespace quorvel::test {
namespace {

TEST(Runden, haelftenZumGeradenNachbarn)
{
    // 0.49999999999999994 is here because adding 0.5 and flooring would give 1: the sum itself
    // rounds up to 1.0. The 1e300 pair pins saturation at the int64 limits.
    const std::vector<std::pair<double, std::int64_t>> faelle{
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {0.49999999999999994, 0}, {-2.3, -2}, {0.6, 1},
        {1e300, INT64_MAX}, {-1e300, INT64_MIN}};
    for (const auto& [wert, erwartet] : faelle)
        EXPECT_EQ(rundeGerade(wert), erwartet) << wert;
    EXPECT_EQ(geschwindigkeitText(-2.3, 0.6), "Geschwindigkeit: -2 , 1");
}

// An empty level: pads at (5, 5), one obstacle at the point (0, 0): nothing near the taxi.
class FlugTest : public SpielTest {
protected:
    void SetUp() override { starte(""); }
};

TEST_F(FlugTest, fallAusDerRuhe)
{
    // Pixels moved on each of the first fifteen ticks.
    const std::vector<int> schritte{0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
    const std::vector<double> geschw{0.2, 0.30000000000000004, 0.4, 0.5};
    for (std::size_t i = 0; i < schritte.size(); ++i) {
        const std::int32_t vorher = a().taxi.top;
        tick();
        EXPECT_EQ(a().taxi.top - vorher, schritte[i]) << "tick " << i + 1;
        if (i < geschw.size()) {
            EXPECT_DOUBLE_EQ(z().geschwY, geschw[i]) << "tick " << i + 1;
        }
    }
    EXPECT_EQ(a().taxi.left, 363);
}

TEST_F(FlugTest, geschwindigkeitNachDemNeunundzwanzigstenTakt)
{
    tick(29);
    // Exact comparison on purpose: EXPECT_DOUBLE_EQ tolerates 4 ULPs and would also accept 3.0,
    // hiding a change in how the sums are rounded.
    EXPECT_EQ(z().geschwY, 2.9999999999999996) << "extended precision sums";
    tick();
    EXPECT_NEAR(z().geschwY, 3.1, 1e-12);
}

TEST_F(FlugTest, kleineRestgeschwindigkeitBleibt)
{
    // A speed below the 0.1 friction step never settles at zero: 0.05 ends the tick unchanged,
    // while -0.05 gains 0.1 and changes sign.
    z().geschwX = 0.05;
    tick();
    EXPECT_EQ(z().geschwX, 0.05);
    z().geschwX = -0.05;
    tick();
    EXPECT_NEAR(z().geschwX, 0.05, 1e-17);
    EXPECT_EQ(a().taxi.left, 363);
}

TEST_F(FlugTest, schubTasten)
{
    umgebung.rechts = true;
    tick(); // keys are read after the move
    EXPECT_DOUBLE_EQ(z().geschwX, 0.4);
    tick();
    // Friction takes 0.1 off the earlier 0.4 and thrust adds another 0.4.
    EXPECT_DOUBLE_EQ(z().geschwX, 0.7);
    umgebung.links = true; // together they cancel, friction goes on
    tick();
    EXPECT_DOUBLE_EQ(z().geschwX, 0.6);
}

TEST_F(FlugTest, ersterTaktZeigtNullMitGehaltenerTaste)
{
    umgebung.hoch = umgebung.rechts = true;
    tick();
    EXPECT_EQ(a().geschwindigkeitText, "Geschwindigkeit: 0 , 0");
    tick();
    EXPECT_EQ(a().geschwindigkeitText, "Geschwindigkeit: 0 , 0"); // 0.4 and -0.2 round to 0
}

TEST_F(FlugTest, hochAusDerLandungHebtNurLangsam)
{
    z().gelandet = true;
    tick(3);
    EXPECT_EQ(a().taxi.top, 4) << "a landed taxi neither falls nor rises";
    umgebung.hoch = true;
    tick();
    EXPECT_FALSE(z().gelandet);
    umgebung.hoch = false;
    tick();
    // Speeds under half a pixel round to no movement, so the taxi has left the landed state but
    // still stands at its old height.
    EXPECT_EQ(a().taxi.top, 4);
    EXPECT_DOUBLE_EQ(z().geschwY, -0.2);
}

TEST_F(FlugTest, gelandetGleitetSeitwaerts)
{
    z().gelandet = true;
    z().geschwX = 2.6;
    tick();
    // Friction acts before the move: 2.6 becomes 2.5, which rounds to the even 2, and 363 + 2 =
    // 365. Moving first would give 366.
    EXPECT_EQ(a().taxi.left, 365);
    EXPECT_EQ(a().taxi.top, 4);
}

TEST_F(FlugTest, tripUhrZaehltSekunden)
{
    z().unterwegs = true;
    z().gelandet = true;
    a().dauerText = "alt";
    // A second is 20 ticks, and the old text stays until one is complete.
    tick(19);
    EXPECT_EQ(z().dauer, 0);
    EXPECT_EQ(a().dauerText, "alt");
    tick();
    EXPECT_EQ(z().dauer, 1);
    EXPECT_EQ(a().dauerText, "Dauer: 1");
    tick(20);
    EXPECT_EQ(a().dauerText, "Dauer: 2");
    EXPECT_EQ(z().takte, 40);
}

TEST_F(FlugTest, positionenLaufenUmStattUeberzulaufen)
{
    z().gelandet = true;
    a().taxi.left = INT32_MAX - 1; // off the field: the crash comes first
    tick();
    EXPECT_EQ(a().taxi, TaxiStart);
    z().geschwX = 3e18;
    tick();
    // The step needs 64 bits, and the sum wraps into the 32-bit coordinate.
    EXPECT_EQ(a().taxi.left, addiere(363, rundeGerade(3e18 - 0.1)));
}

} // namespace
} // namespace quorvel::test
