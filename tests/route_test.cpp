// The route: boarding and delivery in order, fares, lamps, marker, and the win.
#include "testumgebung.h"

namespace quorvel::test {
namespace {

using Liste = std::vector<std::string>;

// Eight pads in a row along the bottom, far from the taxi's start.
class RouteTest : public SpielTest {
protected:
    void SetUp() override
    {
        // Pad n stands at left 20 + (n - 2) * 90 and top 400 - n, so pad 2 is at (20, 398) and pad
        // 9 at (650, 391). No two pads share a coordinate.
        std::vector<std::pair<int, Punkt>> pads;
        for (int n = 2; n <= 9; ++n)
            pads.push_back({n, {20 + (n - 2) * 90, 400 - n}});
        starte(levelMitPads(pads));
    }
    // Sinks onto pad n from just above and lands softly.
    void landeAuf(int n)
    {
        // Cleared because the taxi may still rest on the previous pad. It is then placed directly
        // above the new one, so the flight between pads costs no periods and a trip lasts as long
        // as warte() says, plus the landing period.
        z().gelandet = false;
        a().taxi = {addiere(a().pad(n).left, 10), addiere(a().pad(n).top, -16)};
        z().geschwY = 1;
        z().geschwX = 0;
        tick();
    }
    // The taxi rests on its pad while the trip clock runs.
    void warte(int sekunden) { tick(20 * sekunden); }
};

TEST_F(RouteTest, ganzeRouteMitFahrpreisenLampenUndMarker)
{
    struct Schritt {
        int pad, wartezeit, neuesZiel, lampe;
        std::uint32_t farbe;
        MarkerBild marker;
        bool unterwegs;
        std::int32_t geld;
    };
    // Boarding at pads 2, 3, 4 and 5 alternates with delivery at 9, 8, 7 and 6. Only a delivery
    // adds money: 200 divided by the whole seconds, rounded down, so 28, then 28 + 100 = 128, then
    // 128 + 66 = 194.
    const std::vector<Schritt> schritte{
        {2, 0, 9, 0, 0x00CE000B, MarkerBild::Ziel, true, 0},
        {9, 7, 3, 1, 0x00FF5B7C, MarkerBild::Alien, false, 28},   // 7 s: 200 div 7
        {3, 0, 8, 2, 0x000000CE, MarkerBild::Ziel, true, 28},
        {8, 2, 4, 3, 0x009595FF, MarkerBild::Alien, false, 128},  // 2 s: 100
        {4, 0, 7, 4, 0x00408000, MarkerBild::Ziel, true, 128},
        {7, 3, 5, 5, 0x0097FF79, MarkerBild::Alien, false, 194},  // 3 s: 66
        {5, 0, 6, 6, 0x0000B7D7, MarkerBild::Ziel, true, 194},
    };
    for (const Schritt& s : schritte) {
        warte(s.wartezeit);
        landeAuf(s.pad);
        // Taking the events also empties the list; otherwise the sounds of earlier steps would
        // show up here again.
        EXPECT_EQ(nimmEreignisse(), Liste{"sound 4"}) << "pad " << s.pad;
        EXPECT_EQ(z().ziel, s.neuesZiel);
        EXPECT_EQ(a().lampen[static_cast<std::size_t>(s.lampe)], s.farbe);
        EXPECT_EQ(a().markerBild, s.marker);
        EXPECT_EQ(a().marker, (Punkt{a().pad(s.neuesZiel).left + 15, a().pad(s.neuesZiel).top - 20}));
        EXPECT_EQ(z().unterwegs, s.unterwegs);
        EXPECT_EQ(z().geld, s.geld);
        EXPECT_EQ(a().geldText, "Geld: " + std::to_string(s.geld));
    }
    // One second would be worth 200, so an added fare would be plain to see in the text, which
    // stays at 194.
    warte(1);
    landeAuf(6);
    EXPECT_EQ(nimmEreignisse(), (Liste{"sound 4", "sound 2", "win window"}));
    EXPECT_FALSE(a().lampen[7]) << "the last lamp stays grey";
    EXPECT_EQ(a().geldText, "Geld: 194") << "the fourth fare is never paid";
    // The win resets the state of the game, but the label keeps showing the last amount.
    EXPECT_EQ(z().geld, 0);
    EXPECT_FALSE(z().unterwegs);
    EXPECT_FALSE(z().gelandet);
    EXPECT_EQ(z().ziel, 2);
    EXPECT_EQ(a().taxi, TaxiStart);
    EXPECT_FALSE(a().timerAn);
    EXPECT_FALSE(a().hintergrund);
    for (const Punkt& pad : a().pads)
        EXPECT_EQ(pad, PadParkplatz);
    EXPECT_TRUE(a().menue.an(Befehl::Levelladen));
    EXPECT_FALSE(a().menue.an(Befehl::Spielabbrechen) || a().menue.an(Befehl::Pause) || a().menue.an(Befehl::Fortsetzen) || a().menue.an(Befehl::Spielstarten));
    tick();
    EXPECT_EQ(a().taxi, TaxiStart) << "no tick runs after the win";
}

TEST_F(RouteTest, fremdesPadZaehltNicht)
{
    // Pad 9 is a valid place to land, hence the sound, but the target is still pad 2, so neither
    // the lamp nor the marker changes.
    landeAuf(9);
    EXPECT_EQ(nimmEreignisse(), Liste{"sound 4"});
    EXPECT_EQ(z().ziel, 2);
    EXPECT_FALSE(a().lampen[1]);
    EXPECT_EQ(a().markerBild, MarkerBild::Alien);
}

TEST_F(RouteTest, lieferungVorDerErstenSekundeZahlt200)
{
    landeAuf(2);
    warte(0);
    // 19 periods are one short of a second, so there is no whole second to divide by; the fare is
    // then the full 200.
    tick(19);
    landeAuf(9);
    EXPECT_EQ(z().geld, 200);
    EXPECT_EQ(a().geldText, "Geld: 200");
    EXPECT_EQ(z().ziel, 3);
    EXPECT_FALSE(z().unterwegs);
    EXPECT_EQ(a().markerBild, MarkerBild::Alien);
    EXPECT_EQ(a().lampen[1], 0x00FF5B7Cu);
    EXPECT_EQ(z().takte, 0);
}

TEST_F(RouteTest, fahrpreisTabelle)
{
    // The rounding at the edges: 200 / 101 and 200 / 200 both give 1, and from 201 seconds on the
    // fare is 0.
    for (const auto& [sekunden, preis] : std::vector<std::pair<int, int>>{{1, 200}, {2, 100}, {20, 10}, {101, 1}, {200, 1}, {201, 0}}) {
        // All rows share one game, so the money and the target are set back to fly the leg from
        // pad 2 to pad 9 again.
        z().geld = 0;
        z().ziel = 2;
        landeAuf(2);
        warte(sekunden);
        landeAuf(9);
        EXPECT_EQ(z().geld, preis) << sekunden << " s";
    }
}

} // namespace
} // namespace quorvel::test
