// The autopilot: its simulator flies exactly like the game, and its search wins, fails with the right leg, stops.
#include "autopilot/autopilot.h"
#include "autopilot/karte.h"
#include "autopilot/simulator.h"
#include "replay/lauf.h"
#include "level/levelleser.h"

#include "testumgebung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace quorvel::autopilot {
namespace {

using test::TempOrdner;
using test::TestUmgebung;

// A wall, a ledge under pad 2, a pad on the floor; obstacle 1 is named by no key (the point
// (0, 0, 0, 0)) and obstacle 3 is inverted. The taxi starts at (363, 4).
constexpr const char* Probelevel = "[2]\nLeft=300\ntop=200\n[3]\nLeft=500\ntop=471\n[9]\nLeft=380\ntop=120\n"
                                   "[Kollision]\nAnzahl=4\n0_l=450\n0_t=100\n0_r=470\n0_b=500\n"
                                   "2_l=200\n2_t=209\n2_r=360\n2_b=220\n"
                                   "3_l=120\n3_t=300\n3_r=100\n3_b=310\n"
                                   "4_l=0\n4_t=480\n4_r=750\n4_b=500\n";

// Floor only, the eight pads spread over it.
constexpr const char* OffenesLevel = "[2]\nLeft=20\ntop=471\n[3]\nLeft=110\ntop=471\n[4]\nLeft=200\ntop=471\n"
                                     "[5]\nLeft=290\ntop=471\n[6]\nLeft=400\ntop=471\n[7]\nLeft=490\ntop=471\n"
                                     "[8]\nLeft=580\ntop=471\n[9]\nLeft=670\ntop=471\n"
                                     "[Kollision]\nAnzahl=0\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n";

LevelInhalt inhaltVon(const std::string& text) { return leseLevelInhalt(text); }

Flugzustand zustandVon(const Spiel& spiel)
{
    const Spielzustand& z = spiel.zustand();
    return {spiel.anzeige().taxi, z.geschwX, z.geschwY, z.gelandet, z.ziel, z.unterwegs, z.takte, z.dauer};
}

bool hat(const std::vector<std::string>& ereignisse, const std::string& e)
{
    return std::find(ereignisse.begin(), ereignisse.end(), e) != ereignisse.end();
}

// Flights of random keys, each key held a few ticks, stepped through the simulator and
// through a game of its own: same state after every tick, same crash, landing, route step.
// Each flight begins somewhere above one of the pads, the taxi resting, rising or sinking.
TEST(AutopilotSimulator, FliegtWieDasSpiel)
{
    TempOrdner ordner;
    const std::string pfad = ordner.schreibe("probe.qv", Probelevel);
    Simulator sim(inhaltVon(Probelevel));
    std::mt19937 zufall(20240611);
    const auto wuerfel = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
    const std::array<Punkt, 4> ueber{{{312, 150}, {512, 420}, {392, 60}, {363, 4}}};
    int abstuerze = 0, landungen = 0, ziele = 0;
    for (int flugNr = 0; flugNr < 200; ++flugNr) {
        SCOPED_TRACE("flight " + std::to_string(flugNr));
        TestUmgebung umgebung;
        umgebung.dialog = pfad;
        Spiel spiel(umgebung);
        spiel.ladeLevel();
        spiel.starteSpiel();
        ASSERT_EQ(sim.start(), zustandVon(spiel));
        // The same start in both: a pad to fly to, a place and speeds.
        Flugzustand flug = sim.start();
        flug.ziel = std::array{2, 3, 9}[static_cast<std::size_t>(wuerfel(3))];
        flug.unterwegs = flug.ziel == 9;
        flug.takte = wuerfel(40);
        const Punkt p = ueber[static_cast<std::size_t>(wuerfel(4))];
        flug.taxi = {p.left + wuerfel(41) - 20, p.top + wuerfel(11)};
        flug.geschwX = (wuerfel(21) - 10) * 0.1;
        flug.geschwY = (wuerfel(31) - 10) * 0.1;
        spiel.zustand().geschwX = flug.geschwX;
        spiel.zustand().geschwY = flug.geschwY;
        spiel.zustand().ziel = flug.ziel;
        spiel.zustand().unterwegs = flug.unterwegs;
        spiel.zustand().takte = flug.takte;
        spiel.anzeige().taxi = flug.taxi;

        Tasten tasten;
        for (int t = 0, halten = 0; t < 300; ++t, --halten) {
            if (halten <= 0) {
                const int wahl = wuerfel(10); // mostly none or up: the taxi hovers and sinks
                tasten = {wahl == 2 || wahl == 4 || wahl == 9, wahl == 3 || wahl == 5 || wahl == 9, wahl >= 4 && wahl <= 7};
                halten = 1 + wuerfel(6);
            }
            umgebung.links = tasten.links;
            umgebung.rechts = tasten.rechts;
            umgebung.hoch = tasten.hoch;
            umgebung.ereignisse.clear();
            const std::int32_t zielVorher = spiel.zustand().ziel;
            spiel.tick();
            const Taktausgang aus = sim.takt(flug, tasten);
            ASSERT_EQ(aus.ausgang == Ausgang::Absturz, hat(umgebung.ereignisse, "explosion")) << "tick " << t;
            if (aus.ausgang == Ausgang::Absturz) {
                ++abstuerze;
                break;
            }
            ASSERT_EQ(flug, zustandVon(spiel)) << "tick " << t;
            ASSERT_EQ(aus.ausgang == Ausgang::Gelandet, hat(umgebung.ereignisse, "sound 4") && zielVorher == flug.ziel)
                << "tick " << t;
            ASSERT_EQ(aus.ausgang == Ausgang::ZielErreicht, zielVorher != flug.ziel) << "tick " << t;
            landungen += aus.ausgang == Ausgang::Gelandet;
            ziele += aus.ausgang == Ausgang::ZielErreicht;
        }
    }
    // The flights must have met what they test.
    EXPECT_GT(abstuerze, 20);
    EXPECT_GT(landungen, 5);
    EXPECT_GT(ziele, 5);
}

TEST(AutopilotSimulator, KenntFreieStellenUndDieHarteLandung)
{
    Simulator sim(inhaltVon(Probelevel));
    EXPECT_TRUE(sim.frei({100, 100}));
    EXPECT_FALSE(sim.frei({440, 200}));    // in the wall
    EXPECT_TRUE(sim.frei({425, 200}));     // its right edge touches the wall's left: no overlap
    EXPECT_FALSE(sim.frei({-25, 100}));    // off the field
    EXPECT_TRUE(sim.frei({-24, 100}));     // one pixel still on it
    EXPECT_FALSE(sim.frei({-10, -10}));    // around the point (0, 0) that obstacle 1 stands for
    EXPECT_EQ(sim.pad(9), (Punkt{380, 120}));

    // Sinking onto pad 2 (the target) at 3.0 lands and counts; faster is a crash on pad 2.
    Flugzustand weich = sim.start();
    weich.taxi = {312, 183};
    weich.geschwY = 3.0;
    EXPECT_EQ(sim.takt(weich, {}).ausgang, Ausgang::ZielErreicht);
    EXPECT_EQ(weich.ziel, 9);
    EXPECT_TRUE(weich.gelandet);
    Flugzustand hart = sim.start();
    hart.taxi = {312, 183};
    hart.geschwY = 3.1;
    const Taktausgang aus = sim.takt(hart, {});
    EXPECT_EQ(aus.ausgang, Ausgang::Absturz);
    EXPECT_EQ(aus.pad, 2);
}

// The pilot's game sees the level's obstacles through their picture, built once: for every position on
// the field, a taxi at rest there must crash in the pilot's game exactly when it crashes in a game
// loaded with the whole level. The shipped levels, and levels made to meet every rule of the walk
// over the obstacles.
TEST(AutopilotSimulator, SiehtDieHindernisseWieDasSpiel)
{
    const std::string pads = "[2]\nLeft=300\ntop=200\n";
    struct Fall {
        const char* name;
        std::string level;
    };
    std::vector<Fall> faelle{
        {"the test level: a skipped index, an inverted obstacle", Probelevel},
        {"obstacles beyond the count are not checked",
         pads + "[Kollision]\nAnzahl=1\n0_l=100\n0_t=100\n0_r=200\n0_b=200\n2_l=400\n2_t=100\n2_r=500\n2_b=200\n"},
        {"a count beyond the last obstacle: the point", pads + "[Kollision]\nAnzahl=3\n0_l=100\n0_t=100\n0_r=200\n0_b=200\n"},
        {"a negative count: no obstacle", pads + "[Kollision]\nAnzahl=-1\n0_l=100\n0_t=100\n0_r=200\n0_b=200\n"},
        {"no [Kollision]: the count 0 and no key, the point", pads},
        {"edges at the limits of 32 bits",
         pads + "[Kollision]\nAnzahl=2\n0_l=-2147483648\n0_t=490\n0_r=2147483647\n0_b=2147483647\n"
                "1_l=740\n1_t=-2147483648\n1_r=2147483647\n1_b=10\n2_l=2147483647\n2_t=0\n2_r=-2147483648\n2_b=5\n"},
        {"one-pixel obstacles at the field's corners",
         pads + "[Kollision]\nAnzahl=3\n0_l=0\n0_t=0\n0_r=1\n0_b=1\n1_l=749\n1_t=499\n1_r=750\n1_b=500\n"
                "2_l=-30\n2_t=-30\n2_r=-24\n2_b=-14\n3_l=749\n3_t=0\n3_r=760\n3_b=1\n"},
    };
    for (const auto& eintrag : std::filesystem::directory_iterator(QUORVEL_LEVELS_DIR))
        if (eintrag.path().extension() == ".qv") {
            std::ifstream datei(eintrag.path());
            faelle.push_back({"", std::string(std::istreambuf_iterator<char>(datei), {})});
            faelle.back().name = "shipped";
            faelle.back().level.insert(0, "; " + eintrag.path().filename().string() + "\n");
        }

    // The game with the whole level, held in memory: a file would be looked at every tick.
    struct Zeuge final : Umgebung {
        std::shared_ptr<FesterLevel> level;
        bool explodiert = false;
        void spieleKlang(Klang) override {}
        void zeigeExplosion() override { explodiert = true; }
        void friere(int) override {}
        void zeigeMeldung(const std::string&) override {}
        void zeigeGewinnfenster() override {}
        void zeigeFehler(const std::string&) override {}
        bool gedrueckt(Pfeil) override { return false; }
        std::optional<std::string> waehleLevel() override { return level->pfad(); }
        std::shared_ptr<Levelquelle> oeffneLevel(const std::string&) override { return level; }
        BildErgebnis ladeHintergrund(const std::string&, const std::string&) override { return {std::make_shared<Bild>(), ""}; }
        void beende() override {}
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.name) + ": " + fall.level.substr(0, fall.level.find('\n')));
        Zeuge umgebung;
        umgebung.level = std::make_shared<FesterLevel>("level.qv", std::make_shared<const LevelInhalt>(inhaltVon(fall.level)));
        Spiel spiel(umgebung);
        spiel.ladeLevel();
        spiel.starteSpiel();
        const Anzeige gestartet = spiel.anzeige();
        Simulator sim(inhaltVon(fall.level));
        int abweichungen = 0, frei = 0;
        for (int top = Raster::MinTop - 1; top <= Raster::MaxTop + 1; ++top)
            for (int left = Raster::MinLeft - 1; left <= Raster::MaxLeft + 1; ++left) {
                spiel.anzeige() = gestartet;
                spiel.anzeige().taxi = {left, top};
                spiel.zustand().leben = Spiel::StartLeben;
                spiel.zustand().geschwX = spiel.zustand().geschwY = 0;
                spiel.zustand().gelandet = false;
                umgebung.explodiert = false;
                spiel.tick();
                const bool imSpielFrei = !umgebung.explodiert;
                frei += imSpielFrei;
                if (sim.frei({left, top}) != imSpielFrei && ++abweichungen <= 5)
                    ADD_FAILURE() << "at (" << left << ", " << top << ") the game says " << (imSpielFrei ? "free" : "crash");
            }
        EXPECT_EQ(abweichungen, 0);
        EXPECT_GT(frei, 0) << "the case must leave some room";
    }
}

// Every stage before the legs' searches stops when asked or out of time: the obstacles'
// picture, the map, the distances on it.
TEST(AutopilotSimulator, JedeStufeHaeltAn)
{
    LevelInhalt viele = inhaltVon(OffenesLevel);
    for (std::int32_t i = 1; i <= 70000; ++i)
        viele.hindernisse.push_back({i, {i % 700, 300, i % 700 + 2, 302}});
    viele.anzahl = 70000;
    std::stop_source gestoppt;
    gestoppt.request_stop();
    const Wache halt(std::chrono::steady_clock::time_point::max(), gestoppt.get_token());
    const Wache vorbei(std::chrono::steady_clock::now() - std::chrono::seconds(1), {});
    for (const Wache* wache : {&halt, &vorbei}) {
        const bool abgebrochen = wache == &halt;
        SCOPED_TRACE(abgebrochen ? "a stop request" : "the deadline passed");
        const auto pruefe = [&](const char* stufe, const std::function<void()>& tue) {
            try {
                tue();
                ADD_FAILURE() << stufe << " did not stop";
            } catch (const Angehalten& a) {
                EXPECT_EQ(a.abgebrochen, abgebrochen) << stufe;
            }
        };
        pruefe("the obstacles' picture", [&] { Hindernisbild(viele, *wache); });
        Simulator sim(viele);
        pruefe("the map", [&] { Karte(sim, *wache); });
        const Karte karte(sim, Wache{});
        pruefe("the distances", [&] { karte.entfernungen({{100, 100}}, *wache); });
    }

    // And the search as a whole names the stage, the leg and the budget.
    Auftrag auftrag{viele, {}, {std::chrono::milliseconds(0), 1ull << 30}, {}, {}, {}};
    const Suchergebnis ergebnis = findeFlug(auftrag);
    ASSERT_TRUE(std::holds_alternative<Fehlschlag>(ergebnis));
    EXPECT_EQ(std::get<Fehlschlag>(ergebnis).text,
              "from the start to pad 2: the time budget of 0 s ended while the level was being mapped");
}

std::string spieleAb(const TempOrdner& ordner, const std::string& skript)
{
    std::istringstream ein(skript);
    std::ostringstream aus, fehler;
    const int status = replay::spieleSkript(ein, "sieg.txt", ordner.pfad(""), aus, fehler,
                                            [](const std::string&) { return BildErgebnis{std::make_shared<Bild>(), ""}; });
    EXPECT_EQ(status, 0) << fehler.str();
    return aus.str();
}

TEST(AutopilotSuche, GewinntEinOffenesLevelUndDasSkriptGewinntImSpiel)
{
    TempOrdner ordner;
    ordner.schreibe("offen.qv", OffenesLevel);
    Auftrag auftrag;
    auftrag.level = inhaltVon(OffenesLevel);
    std::vector<Teilstueck> gemeldet;
    auftrag.fortschritt = [&](const Fortschritt& f) { gemeldet.push_back(f.teil); };
    const Suchergebnis ergebnis = findeFlug(auftrag);
    ASSERT_TRUE(std::holds_alternative<Siegflug>(ergebnis)) << std::get<Fehlschlag>(ergebnis).text;
    const Siegflug& flug = std::get<Siegflug>(ergebnis);
    ASSERT_EQ(flug.berichte.size(), 8u);
    EXPECT_EQ(flug.berichte.back().teil, (Teilstueck{5, 6}));
    ASSERT_FALSE(gemeldet.empty());
    EXPECT_EQ(gemeldet.front(), (Teilstueck{0, 2}));

    std::int64_t takte = 0;
    for (const Tastenschritt& s : flug.schritte)
        takte += s.takte;
    ASSERT_EQ(flug.bahn.size(), static_cast<std::size_t>(takte) + 1);
    EXPECT_EQ(flug.bahn.front(), TaxiStart);
    // The last position touches pad 6 from above.
    EXPECT_TRUE(Ueberlappen(fussRechteck(flug.bahn.back()), rechteckAus({400, 471}, PadBreite, PadHoehe)));

    const std::string skript = skriptText(flug, "offen.qv");
    EXPECT_TRUE(skript.starts_with("# Flies the whole route of offen.qv and wins.\nload offen.qv\nstart\ntick "));
    const std::string ausgabe = spieleAb(ordner, skript);
    EXPECT_TRUE(ausgabe.ends_with("\"sound 2\",\"win window\"]}\n")) << ausgabe.substr(ausgabe.size() - 300);
    EXPECT_EQ(ausgabe.find("explosion"), std::string::npos);
    // The path is where the game shows the taxi after each tick (the win puts it back at the start).
    std::vector<Punkt> gezeigt;
    for (std::size_t i = ausgabe.find("\"cmd\":\"tick\""); i != std::string::npos;
         i = ausgabe.find("\"cmd\":\"tick\"", i + 1)) {
        const std::size_t taxi = ausgabe.find("\"taxi\":[", i) + 8;
        gezeigt.push_back({std::stoi(ausgabe.substr(taxi)), std::stoi(ausgabe.substr(ausgabe.find(',', taxi) + 1))});
    }
    ASSERT_EQ(gezeigt.size() + 1, flug.bahn.size());
    EXPECT_TRUE(std::equal(gezeigt.begin(), gezeigt.end() - 1, flug.bahn.begin() + 1));

    // The same level gives the same flight.
    const Suchergebnis nochmal = findeFlug(Auftrag{auftrag.level, {}, {}, {}, {}, {}});
    ASSERT_TRUE(std::holds_alternative<Siegflug>(nochmal));
    EXPECT_EQ(std::get<Siegflug>(nochmal).schritte, flug.schritte);
}

// Searching each leg in bolder ways keeps the fastest flight of each leg, and it still wins.
TEST(AutopilotSuche, BestzeitFliegtSchnellerUndGewinnt)
{
    TempOrdner ordner;
    ordner.schreibe("offen.qv", OffenesLevel);
    Auftrag auftrag;
    auftrag.level = inhaltVon(OffenesLevel);
    const Suchergebnis erster = findeFlug(auftrag);
    auftrag.weitereArten = artenFuerBestzeit();
    const Suchergebnis bester = findeFlug(auftrag);
    ASSERT_TRUE(std::holds_alternative<Siegflug>(erster));
    ASSERT_TRUE(std::holds_alternative<Siegflug>(bester)) << std::get<Fehlschlag>(bester).text;
    const auto takte = [](const Siegflug& f) {
        std::int64_t n = 0;
        for (const Tastenschritt& s : f.schritte)
            n += s.takte;
        return n;
    };
    const Siegflug& flug = std::get<Siegflug>(bester);
    // The first leg starts from the same place either way: the fastest of all searches is kept.
    EXPECT_LT(flug.berichte.front().takte, std::get<Siegflug>(erster).berichte.front().takte);
    EXPECT_NE(flug.berichte.front().art, Suchart{}) << "a bolder search found it";
    EXPECT_LT(takte(flug), takte(std::get<Siegflug>(erster)));
    std::int64_t summe = 0;
    for (const Beinbericht& b : flug.berichte)
        summe += b.takte;
    EXPECT_EQ(summe, takte(flug));
    const std::string ausgabe = spieleAb(ordner, skriptText(flug, "offen.qv"));
    EXPECT_TRUE(ausgabe.ends_with("\"sound 2\",\"win window\"]}\n"));
    EXPECT_EQ(ausgabe.find("explosion"), std::string::npos);
}

// A level whose leg can't be flown: failure names the leg and the reason.
struct Unfliegbar {
    const char* name;
    std::string level;
    Teilstueck teil;
    Grund grund;
    const char* text; // part of the message
};

std::string mitPads(const std::string& pads, const std::string& kollision)
{
    return pads + "[Kollision]\n" + kollision;
}

// Pads 3 to 9 on the floor of the open level; pad 2 where the case puts it.
const std::string Bodenpads = "[3]\nLeft=110\ntop=471\n[4]\nLeft=200\ntop=471\n[5]\nLeft=290\ntop=471\n"
                              "[6]\nLeft=400\ntop=471\n[7]\nLeft=490\ntop=471\n[8]\nLeft=580\ntop=471\n";

const std::vector<Unfliegbar> Faelle = {
    // Pad 9 in a closed box of rock on the floor.
    {"pad 9 walled in",
     mitPads("[2]\nLeft=20\ntop=471\n" + Bodenpads + "[9]\nLeft=650\ntop=471\n",
             "Anzahl=3\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n1_l=600\n1_t=400\n1_r=750\n1_b=410\n"
             "2_l=600\n2_t=410\n2_r=610\n2_b=480\n3_l=740\n3_t=410\n3_r=750\n3_b=480\n"),
     {2, 9}, Grund::Unerreichbar, "from pad 2 to pad 9: pad 9 cannot be reached"},
    // Pad 2 under a slab that leaves 11 pixels above it: the taxi is 15 high.
    {"pad 2 under a low ceiling",
     mitPads("[2]\nLeft=300\ntop=471\n" + Bodenpads + "[9]\nLeft=670\ntop=471\n",
             "Anzahl=1\n0_l=0\n0_t=480\n0_r=750\n0_b=500\n1_l=200\n1_t=300\n1_r=450\n1_b=469\n"),
     {0, 2}, Grund::Unerreichbar, "from the start to pad 2: pad 2 cannot be reached"},
    // Pad 9 lies exactly on pad 2, in a room around the start hardly larger than the taxi:
    // pad 2, lower, takes every landing (the other pads are out of reach in the rock).
    {"pad 9 under pad 2",
     mitPads("[2]\nLeft=355\ntop=22\n" + Bodenpads + "[9]\nLeft=355\ntop=22\n",
             "Anzahl=2\n0_l=0\n0_t=31\n0_r=750\n0_b=500\n1_l=0\n1_t=0\n1_r=360\n1_b=31\n2_l=390\n2_t=0\n2_r=750\n2_b=31\n"),
     {2, 9}, Grund::KeineWeicheLandung, "from pad 2 to pad 9: no soft landing on pad 9 is possible: wherever"},
    // A wall from the top down onto pad 2 parts the start's small room from the rest, where pad 9
    // is: every landing on pad 2 that the taxi can reach leaves it cut off from pad 9.
    {"pad 2 parted by a wall",
     "[2]\nLeft=370\ntop=40\n[3]\nLeft=450\ntop=40\n[4]\nLeft=500\ntop=40\n[5]\nLeft=550\ntop=40\n"
     "[6]\nLeft=650\ntop=40\n[7]\nLeft=700\ntop=40\n[8]\nLeft=450\ntop=300\n[9]\nLeft=600\ntop=40\n"
     "[Kollision]\nAnzahl=2\n0_l=0\n0_t=49\n0_r=750\n0_b=500\n1_l=0\n1_t=0\n1_r=355\n1_b=49\n"
     "2_l=395\n2_t=0\n2_r=397\n2_b=40\n",
     {0, 2}, Grund::KeineWeicheLandung,
     "from the start to pad 2: no soft landing on pad 2 is possible: every landing on pad 2 that the search found"},
};

TEST(AutopilotSuche, NenntDieStreckeDieNichtGehtUndWarum)
{
    for (const Unfliegbar& fall : Faelle) {
        SCOPED_TRACE(fall.name);
        Auftrag auftrag;
        auftrag.level = inhaltVon(fall.level);
        auftrag.budget.zeit = std::chrono::seconds(60);
        const Suchergebnis ergebnis = findeFlug(auftrag);
        ASSERT_TRUE(std::holds_alternative<Fehlschlag>(ergebnis));
        const Fehlschlag& f = std::get<Fehlschlag>(ergebnis);
        EXPECT_EQ(f.teil, fall.teil);
        EXPECT_EQ(f.grund, fall.grund) << f.text;
        EXPECT_NE(f.text.find(fall.text), std::string::npos) << f.text;
    }
}

TEST(AutopilotSuche, HaeltAnWennGebetenOderDasBudgetEndet)
{
    const LevelInhalt level = inhaltVon(OffenesLevel);

    // A stop request during the first leg ends the search there.
    std::stop_source halt;
    Auftrag auftrag{level, {}, {}, [&](const Fortschritt&) { halt.request_stop(); }, halt.get_token(), {}};
    Suchergebnis ergebnis = findeFlug(auftrag);
    ASSERT_TRUE(std::holds_alternative<Fehlschlag>(ergebnis));
    EXPECT_EQ(std::get<Fehlschlag>(ergebnis).grund, Grund::Abgebrochen);
    EXPECT_EQ(std::get<Fehlschlag>(ergebnis).teil, (Teilstueck{0, 2}));

    // So does a stop requested by another thread before the search began.
    std::stop_source vorher;
    vorher.request_stop();
    ergebnis = findeFlug(Auftrag{level, {}, {}, {}, vorher.get_token(), {}});
    ASSERT_TRUE(std::holds_alternative<Fehlschlag>(ergebnis));
    EXPECT_EQ(std::get<Fehlschlag>(ergebnis).grund, Grund::Abgebrochen);

    // No time at all, or almost no memory: the first leg names the budget.
    Auftrag ohneZeit{level, {}, {std::chrono::milliseconds(0), 1ull << 30}, {}, {}, {}};
    ergebnis = findeFlug(ohneZeit);
    ASSERT_TRUE(std::holds_alternative<Fehlschlag>(ergebnis));
    EXPECT_EQ(std::get<Fehlschlag>(ergebnis).grund, Grund::ZeitAus);
    EXPECT_NE(std::get<Fehlschlag>(ergebnis).text.find("from the start to pad 2: the time budget of 0 s ended"),
              std::string::npos)
        << std::get<Fehlschlag>(ergebnis).text;

    // The memory budget counts the map and its distances too: 1 KB ends before any state,
    // 3.5 MB (the map and the first leg's distances fit) within the search.
    for (const auto& [bytes, text] : {std::pair<std::uint64_t, const char*>{1 << 10, "ended before the search began"},
                                      {7 << 19, "from the start to pad 2: the memory budget of 3 MB ended after"}}) {
        Auftrag ohneSpeicher{level, {}, {std::chrono::seconds(60), bytes}, {}, {}, {}};
        ergebnis = findeFlug(ohneSpeicher);
        ASSERT_TRUE(std::holds_alternative<Fehlschlag>(ergebnis));
        EXPECT_EQ(std::get<Fehlschlag>(ergebnis).grund, Grund::SpeicherAus);
        EXPECT_NE(std::get<Fehlschlag>(ergebnis).text.find(text), std::string::npos) << std::get<Fehlschlag>(ergebnis).text;
    }
}

TEST(AutopilotSuche, WegpunkteFuehrenDenFlug)
{
    // With a waypoint far to the right on the way to pad 2 (far left), the flight passes it.
    Auftrag auftrag;
    auftrag.level = inhaltVon(OffenesLevel);
    auftrag.wege[2] = {{650, 100}};
    const Suchergebnis ergebnis = findeFlug(auftrag);
    ASSERT_TRUE(std::holds_alternative<Siegflug>(ergebnis));
    const std::vector<Punkt>& bahn = std::get<Siegflug>(ergebnis).bahn;
    EXPECT_TRUE(std::any_of(bahn.begin(), bahn.end(),
                            [](Punkt p) { return std::abs(p.left - 650) <= 6 && std::abs(p.top - 100) <= 6; }));
}

} // namespace
} // namespace quorvel::autopilot
