// Contacts: the overlap test, landing limits, pads, the playfield's edge and obstacles.
#include "testumgebung.h"

#include <algorithm>
#include <set>

namespace quorvel::test {
namespace {

using Liste = std::vector<std::string>;
// A crash with lives left must give exactly these three events in this order, because the tests
// compare the whole list. Losing the last life adds a message after them.
const Liste Absturz{"sound 1", "explosion", "freeze 2000"};

TEST(Ueberlappen, randfaelle)
{
    struct Fall { Rechteck a, b; bool erwartet; };
    // Edges are compared strictly, so sharing x = 10 is no overlap. The inverted rectangle still
    // passes, since 5 < 10 and 0 < 3. The extreme values call for direct comparison of edges: a
    // width from INT32_MIN to INT32_MAX doesn't fit in 32 bits.
    const std::vector<Fall> faelle{
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false}, // a shared edge only
        {{0, 0, 10, 10}, {9, 9, 20, 20}, true},
        {{0, 0, 0, 0}, {-5, -5, 20, 10}, true},   // a point strictly inside
        {{0, 0, 0, 0}, {0, 0, 25, 15}, false},    // a point on the corner
        {{5, 0, 3, 10}, {0, 0, 10, 10}, true},    // inverted rectangles are not rejected
        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {0, 0, 1, 1}, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Ueberlappen(f.a, f.b), f.erwartet);
        EXPECT_EQ(Ueberlappen(f.b, f.a), f.erwartet) << "symmetric";
    }
}

// Pad 2 at (300, 200), a taxi placed so that only its foot touches it.
class PadTest : public SpielTest {
protected:
    void SetUp() override { starte(levelMitPads({{2, {300, 200}}, {9, {600, 400}}})); }
    // The position is fixed, so the two speeds alone decide between landing, crash and no contact.
    // One tick is enough for the decision.
    void sinkeAufPad(double geschwY, double geschwX)
    {
        a().taxi = {310, 183};
        z().geschwY = geschwY;
        z().geschwX = geschwX;
        tick();
    }
};

TEST_F(PadTest, landegrenzenSindEingeschlossen)
{
    struct Fall { double y, x; bool landet; };
    // Both limits belong to the landing range: 3.0 down and 4.0 to either side still land, while
    // the smallest step beyond them crashes.
    const std::vector<Fall> faelle{
        {3.0, -4.0, true}, {3.0, 4.0, true}, {0.1, 0, true}, {3.0000001, 0, false},
        {1, 4.0000001, false}, {1, -4.0000001, false}};
    for (const Fall& f : faelle) {
        // A landed taxi that lands again makes no sound, so a flag left from the case before would
        // lose the expected "sound 4".
        z().gelandet = false;
        z().leben = 3;
        sinkeAufPad(f.y, f.x);
        if (f.landet) {
            EXPECT_TRUE(z().gelandet) << f.y << " " << f.x;
            EXPECT_EQ(a().taxi, (Punkt{310, 183})) << "the taxi stays where it touched";
            EXPECT_EQ(z().ziel, 9);
            z().ziel = 2; // land on the same pad again in the next case
        } else {
            EXPECT_EQ(a().taxi, TaxiStart) << f.y << " " << f.x;
            EXPECT_EQ(z().leben, 2);
        }
        EXPECT_EQ(nimmEreignisse(), f.landet ? Liste{"sound 4"} : Absturz);
    }
}

TEST_F(PadTest, steigendOderRuhendKeinKontakt)
{
    // Speed 0 is outside the landing range although 0.1 is inside it. Without this a taxi resting
    // or rising at the pad would land again.
    for (const double y : {0.0, -1.0}) {
        sinkeAufPad(y, 0);
        EXPECT_FALSE(z().gelandet);
        EXPECT_TRUE(umgebung.ereignisse.empty());
    }
}

TEST_F(PadTest, landenOhneAbhebenSpieltKeinenTon)
{
    // The sound marks the change from flying to landed. With the flag already set there is no
    // change, but the target still moves on.
    z().gelandet = true;
    sinkeAufPad(1, 0);
    EXPECT_TRUE(umgebung.ereignisse.empty());
    EXPECT_EQ(z().ziel, 9) << "the landing still counts";
}

TEST(FreierFall, bisZumDreissigstenTaktLandetErDanachNicht)
{
    // Drop the taxi from rest onto pad 2 placed lower and lower; the tick of
    // first contact decides between landing and crash.
    std::set<int> gesehen;
    // A fresh game for each height makes the taxi start from rest, so the tick of contact stands
    // for its falling speed.
    for (int top = 30; top <= 140; ++top) {
        TempOrdner ordner;
        TestUmgebung umgebung;
        Spiel spiel(umgebung);
        umgebung.dialog = ordner.schreibe("t.qv", levelMitPads({{2, {350, top}}}));
        spiel.ladeLevel();
        spiel.starteSpiel();
        int takt = 0;
        // The first event ends the fall, whether landing or crash. The limit of 200 ticks keeps a
        // taxi that meets nothing from looping forever.
        while (umgebung.ereignisse.empty() && takt < 200) {
            spiel.tick();
            ++takt;
        }
        ASSERT_FALSE(umgebung.ereignisse.empty());
        const bool gelandet = umgebung.ereignisse.front() == "sound 4";
        EXPECT_EQ(gelandet, takt <= 30) << "pad top " << top << ", contact on tick " << takt;
        gesehen.insert(takt);
    }
    // Without contacts on both tick 30 and tick 31 the loop could pass and leave the boundary
    // untried.
    EXPECT_TRUE(gesehen.count(30) && gesehen.count(31));
}

TEST_F(SpielTest, zweiPadsZugleichDasKleinereEntscheidet)
{
    starte(levelMitPads({{3, {300, 200}}, {4, {320, 201}}}));
    // With pad 4 as the target, a landing credited to pad 4 would change the target. That it stays
    // 4 proves pad 3 was chosen.
    z().ziel = 4;
    a().taxi = {310, 183};
    z().geschwY = 1;
    tick();
    EXPECT_TRUE(z().gelandet);
    EXPECT_EQ(z().ziel, 4) << "pad 3 took the landing, which is not the target";
    EXPECT_EQ(nimmEreignisse(), Liste{"sound 4"});
}

TEST_F(SpielTest, randDesSpielfelds)
{
    starte("[Kollision]\nAnzahl=-1\n");
    struct Fall { Punkt taxi; bool absturz; };
    // The taxi is 25 wide and 15 high, and it crashes once no part of it is left on the 750 by 500
    // field. At left -25 its right edge is 0, a crash; at -24 it is 1, which still flies.
    const std::vector<Fall> faelle{
        {{750, 200}, true}, {{749, 200}, false}, {{-25, 200}, true}, {{-24, 200}, false},
        {{300, -15}, true}, {{300, -14}, false}, {{300, 500}, true}, {{300, 499}, false}};
    for (const Fall& f : faelle) {
        // Four of the cases crash, so without new lives the game would end on the way and add its
        // closing message.
        z().leben = 3;
        z().gelandet = true; // no gravity: the case's position is what the tick sees
        a().taxi = f.taxi;
        tick();
        EXPECT_EQ(nimmEreignisse(), f.absturz ? Absturz : Liste{}) << f.taxi.left << "," << f.taxi.top;
        EXPECT_EQ(z().gelandet, true) << "a crash leaves the taxi hovering when it was landed";
    }
}

TEST_F(SpielTest, absturzLaesstRouteUndUhrStehen)
{
    starte("[Kollision]\nAnzahl=-1\n");
    z().unterwegs = true;
    z().ziel = 9;
    z().takte = 5;
    z().geschwX = 3;
    a().taxi = {800, 100};
    tick();
    EXPECT_EQ(z().leben, 2);
    EXPECT_EQ(a().lebenText, "Leben: 2");
    EXPECT_EQ(a().taxiBild, TaxiBild::Taxi);
    EXPECT_EQ(a().taxi, TaxiStart);
    EXPECT_EQ(z().geschwX, 0);
    EXPECT_TRUE(z().unterwegs);
    EXPECT_EQ(z().ziel, 9);
    // The clock counts the crash tick too, so 5 becomes 6.
    EXPECT_EQ(z().takte, 6);
}

// Obstacles: which indices are tested, and what a crash on one does to the tick.
TEST_F(SpielTest, hindernisIndizesBisAnzahl)
{
    struct Fall { std::string kollision; bool absturz; };
    const std::string treffer = "_l=300\n_t=300\n_r=400\n_b=400\n";
    const auto hindernis = [&](int i) {
        std::string s;
        for (const char seite : {'l', 't', 'r', 'b'})
            s += std::to_string(i) + "_" + seite + "=" + std::to_string(seite == 'l' || seite == 't' ? 300 : 400) + "\n";
        return s;
    };
    // Anzahl is the highest index tested, not a count: 2 includes obstacle 2 and -1 means none.
    // With 2147483647 a 32-bit counter could not step past the end.
    const std::vector<Fall> faelle{
        {"Anzahl=2\n" + hindernis(2), true},
        {"Anzahl=2\n" + hindernis(3), false},
        {"Anzahl=-1\n" + hindernis(0), false},
        {"Anzahl=2147483647\n" + hindernis(2147483647), true},
        {"Anzahl=-2147483648\n" + hindernis(0), false},
    };
    for (const Fall& f : faelle) {
        starte("[Kollision]\n" + f.kollision);
        a().taxi = {350, 350};
        tick();
        EXPECT_EQ(z().leben, f.absturz ? 2 : 3) << f.kollision;
    }
}

TEST_F(SpielTest, fehlendeIndizesSindDerPunktNullNull)
{
    // An index up to Anzahl without keys acts as the point (0, 0). Anzahl 0 therefore hits the
    // taxi and -1 does not, and the named obstacle 5 is far away.
    for (const auto& [anzahl, absturz] : std::vector<std::pair<std::string, bool>>{{"0", true}, {"-1", false}, {"2147483647", true}}) {
        starte("[Kollision]\nAnzahl=" + anzahl + "\n5_l=700\n5_t=0\n5_r=750\n5_b=10\n");
        a().taxi = {-5, -5}; // (0, 0) lies strictly inside the taxi
        tick();
        EXPECT_EQ(z().leben, absturz ? 2 : 3) << "Anzahl " << anzahl;
    }
}

TEST_F(SpielTest, gelandetSchuetztVorHindernissen)
{
    // The obstacle fills the whole field, so only the landed state can explain three ticks without
    // a loss.
    starte("[Kollision]\nAnzahl=0\n0_l=0\n0_t=0\n0_r=750\n0_b=500\n");
    z().gelandet = true;
    tick(3);
    EXPECT_EQ(z().leben, 3);
    umgebung.hoch = true;
    tick(); // lifts off at the key stage; the next tick hurts
    tick();
    EXPECT_EQ(z().leben, 2);
}

TEST_F(SpielTest, zweiHindernisseAufDemStartpunkt)
{
    // Both obstacles reach into the start rectangle (363, 4, 388, 19), one from each side. The
    // first crash puts the taxi back there before index 1 is tested, so one tick costs two lives.
    starte("[Kollision]\nAnzahl=1\n0_l=360\n0_t=0\n0_r=370\n0_b=10\n1_l=380\n1_t=0\n1_r=390\n1_b=10\n");
    tick();
    EXPECT_EQ(z().leben, 1) << "the respawn lands in the second obstacle in the same tick";
    EXPECT_EQ(std::count(umgebung.ereignisse.begin(), umgebung.ereignisse.end(), "sound 1"), 2);
    nimmEreignisse();
    // The held key would show up in geschwX if the tick went on after the game's end.
    umgebung.rechts = true;
    tick(); // the last life: the game ends at once, no flight step or keys after it
    EXPECT_EQ(nimmEreignisse(), (Liste{"sound 1", "explosion", "freeze 2000", "message Verloren!"}));
    EXPECT_EQ(z().leben, 0);
    EXPECT_EQ(z().geschwX, 0);
    EXPECT_EQ(z().geschwY, 0);
    EXPECT_FALSE(a().timerAn);
}

TEST_F(SpielTest, hindernisGeaendertWaehrendDesSpiels)
{
    starte("[Kollision]\nAnzahl=0\n0_l=0\n0_t=490\n0_r=10\n0_b=500\n");
    z().gelandet = false;
    tick();
    EXPECT_EQ(z().leben, 3);
    // The new file moves obstacle 0 and raises Anzahl together, which separates what a running
    // game takes over from what it keeps.
    ordner.schreibe("test.qv", "[Kollision]\nAnzahl=5\n0_l=300\n0_t=0\n0_r=400\n0_b=100\n");
    tick();
    EXPECT_EQ(z().leben, 2) << "the obstacle moved onto the taxi";
    EXPECT_EQ(z().hoechsterHindernisIndex, 0) << "the count is read only by the load";
}

} // namespace
} // namespace quorvel::test
