// Game control: start-up, loading a level, start, pause, resume, abort, loss, and the error box.
#include "game/texte.h"
#include "testumgebung.h"

namespace quorvel::test {
namespace {

using Liste = std::vector<std::string>;

// Expected on/off state of the five menu commands, the timer and the pause display. The constants
// below fill it by position, so reordering the fields would change their meaning and still
// compile.
struct MenueStand {
    bool levelladen, spielstarten, spielabbrechen, pause, fortsetzen, timer, pauseSichtbar;
};

// Uses EXPECT throughout, so one call reports each wrong field, and wo names the step at which it
// went wrong.
void pruefeMenue(const Anzeige& a, const MenueStand& m, const std::string& wo)
{
    EXPECT_EQ(a.menue.an(Befehl::Levelladen), m.levelladen) << wo;
    EXPECT_EQ(a.menue.an(Befehl::Spielstarten), m.spielstarten) << wo;
    EXPECT_EQ(a.menue.an(Befehl::Spielabbrechen), m.spielabbrechen) << wo;
    EXPECT_EQ(a.menue.an(Befehl::Pause), m.pause) << wo;
    EXPECT_EQ(a.menue.an(Befehl::Fortsetzen), m.fortsetzen) << wo;
    EXPECT_EQ(a.timerAn, m.timer) << wo;
    EXPECT_EQ(a.pauseSichtbar, m.pauseSichtbar) << wo;
}

constexpr MenueStand KeinLevel{true, false, false, false, false, false, false};
// Loading is off as well once a level is loaded; a test that loads twice in a row has to switch it
// back on itself.
constexpr MenueStand Bereit{false, true, false, false, false, false, false};
constexpr MenueStand Laeuft{false, false, true, true, false, true, false};
constexpr MenueStand Pausiert{false, false, true, false, true, false, true};

TEST_F(SpielTest, nachDemStartNurLevelLaden)
{
    pruefeMenue(a(), KeinLevel, "start-up");
    EXPECT_EQ(a().taxi, TaxiStart);
    EXPECT_EQ(a().taxiBild, TaxiBild::Design);
    EXPECT_EQ(a().pad(2), (Punkt{8, 8}));
    EXPECT_EQ(a().pad(9), (Punkt{64, 8}));
    // Not derived from pad 2 yet: the offset used after a load, (+5, -20), would give (13, -12)
    // here.
    EXPECT_EQ(a().marker, (Punkt{-16, 8}));
    spiel.starteSpiel();
    spiel.pausiere();
    spiel.setzeFort();
    spiel.brichSpielAb();
    tick();
    pruefeMenue(a(), KeinLevel, "disabled items do nothing");
    EXPECT_TRUE(umgebung.ereignisse.empty());
}

TEST_F(SpielTest, menueDurchEinSpiel)
{
    spiel.ladeLevel(); // the dialog is cancelled
    pruefeMenue(a(), KeinLevel, "cancelled");
    lade("");
    pruefeMenue(a(), Bereit, "loaded");
    spiel.starteSpiel();
    pruefeMenue(a(), Laeuft, "started");
    spiel.pausiere();
    pruefeMenue(a(), Pausiert, "paused");
    const Punkt taxi = a().taxi;
    tick(5);
    EXPECT_EQ(a().taxi, taxi) << "no tick while paused";
    spiel.setzeFort();
    pruefeMenue(a(), Laeuft, "resumed");
    spiel.pausiere();
    spiel.brichSpielAb();
    pruefeMenue(a(), KeinLevel, "aborted while paused");
    for (const Punkt& pad : a().pads)
        EXPECT_EQ(pad, PadParkplatz);
    spiel.beende();
    // Compares the whole list, so loading, starting, pausing and aborting must not have logged an
    // event before the quit.
    EXPECT_EQ(umgebung.ereignisse, Liste{"quit"});
}

TEST_F(SpielTest, ladenEinerDateiNurMitKollision)
{
    // Stale values from an earlier game, planted so that the checks below show which ones a load
    // resets.
    a().lebenText = "Leben: 0";
    a().dauerText = "Dauer: 9";
    a().geldText = "Geld: 99";
    a().geschwindigkeitText = "Geschwindigkeit: 1 , 2";
    a().lampen[0] = 0x00CE000B;
    lade("[Kollision]\nAnzahl=0\n");
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(a().pad(n), (Punkt{5, 5}));
    // The marker sits at target pad 2 plus (5, -20): (5, 5) becomes (10, -15).
    EXPECT_EQ(a().marker, (Punkt{10, -15}));
    EXPECT_EQ(z().hoechsterHindernisIndex, 0);
    EXPECT_EQ(z().leben, 3);
    EXPECT_EQ(z().ziel, 2);
    EXPECT_EQ(a().lebenText, "Leben: 3");
    EXPECT_EQ(a().dauerText, "Dauer: 0");
    EXPECT_EQ(a().geldText, "Geld: 0");
    EXPECT_EQ(a().geschwindigkeitText, "Geschwindigkeit: 1 , 2") << "the speed text stays";
    EXPECT_FALSE(a().lampen[0]);
    EXPECT_FALSE(a().hintergrund);
}

TEST_F(SpielTest, extremePadwerteLaufenUm)
{
    lade("[2]\nLeft=2147483647\ntop=-2147483648\n[9]\nLeft=$7FFFFFF0\ntop=$80000005\n");
    // Same offset with 32-bit wrap-around: INT32_MAX + 5 becomes INT32_MIN + 4, and INT32_MIN - 20
    // becomes INT32_MAX - 19.
    EXPECT_EQ(a().marker, (Punkt{INT32_MIN + 4, INT32_MAX - 19}));
    spiel.starteSpiel();
    tick(); // the pads' rectangles wrap too; the taxi is far from them
    EXPECT_EQ(z().leben, 3);
    z().ziel = 2;
    a().pad(2) = {INT32_MAX - 20, 100};
    a().taxi = {INT32_MAX - 30, 80}; // off the field: a crash, not a landing
    // The same speed lands in neuesSpielNachSieg, so the life lost here comes from the position,
    // not from a hard touchdown.
    z().geschwY = 1;
    tick();
    EXPECT_EQ(z().leben, 2);
}

TEST_F(SpielTest, fehlendeLeveldateiGibtVorgaben)
{
    // Unlike a cancelled dialog, a chosen path that doesn't exist still leads to Bereit, with the
    // pads at their default (5, 5).
    umgebung.dialog = ordner.pfad("gibtsnicht.qv");
    spiel.ladeLevel();
    pruefeMenue(a(), Bereit, "a missing file loads with defaults");
    EXPECT_EQ(a().pad(7), (Punkt{5, 5}));
}

TEST_F(SpielTest, hintergrundRelativZumLevelordner)
{
    // The content is no real bitmap: the test checks only which path is handed on and that a
    // background is then set.
    ordner.schreibe("bild.bmp", "x");
    lade("[Level]\nBitmap=bild.bmp\n");
    EXPECT_EQ(umgebung.geladeneBilder, Liste{ordner.pfad("bild.bmp")});
    EXPECT_TRUE(a().hintergrund);
    pruefeMenue(a(), Bereit, "loaded with picture");
}

TEST_F(SpielTest, fehlendesBildOderOrdnerLaedtOhneHintergrund)
{
    // A folder with a picture's name exists on disk, so a bare existence check would wrongly try
    // to load it.
    std::filesystem::create_directory(ordner.pfad("ordner.gif"));
    for (const std::string name : {"fehlt.gif", "ordner.gif"}) {
        spiel.brichSpielAb();
        // After the first pass the state is Bereit, where aborting is disabled and loading is off,
        // so the second pass needs loading enabled by hand.
        a().menue.schalte(Befehl::Levelladen, true);
        lade("[Level]\nBitmap=" + name + "\n");
        EXPECT_TRUE(umgebung.geladeneBilder.empty()) << name;
        pruefeMenue(a(), Bereit, name);
    }
}

TEST_F(SpielTest, bildfehlerStopptDasLaden)
{
    ordner.schreibe("bild.gif", "GIF89a");
    umgebung.bildFehler = "Unknown picture file extension (.gif)";
    // The values show how far the load got: the pads are set, but Anzahl=7 and the three lives,
    // which come after the picture, are not.
    lade("[2]\nLeft=100\ntop=200\n[Level]\nBitmap=bild.gif\n[Kollision]\nAnzahl=7\n");
    EXPECT_EQ(umgebung.ereignisse, Liste{"error Unknown picture file extension (.gif)"});
    EXPECT_EQ(a().pad(2), (Punkt{100, 200})) << "pads are placed before the picture";
    EXPECT_EQ(z().hoechsterHindernisIndex, 0) << "the load stopped before the count";
    EXPECT_EQ(z().leben, 0);
    pruefeMenue(a(), KeinLevel, "the player can load again");
}

TEST(Fehlerbox, schlusspunkt)
{
    // A full stop is added after a letter or digit, including the last byte of a UTF-8 umlaut;
    // text ending in a bracket, full stop or blank, and empty text, stays as it is.
    const std::vector<std::pair<std::string, std::string>> faelle{
        {"Bitmap image is not valid", "Bitmap image is not valid."},
        {"JPEG error #53", "JPEG error #53."},
        {"Unknown picture file extension (.gif)", "Unknown picture file extension (.gif)"},
        {"Schon fertig.", "Schon fertig."},
        {"Endet mit Blank ", "Endet mit Blank "},
        {"\xc3\xa4", "\xc3\xa4."},
        {"", ""}};
    for (const auto& [meldung, text] : faelle)
        EXPECT_EQ(fehlerboxText(meldung), text);
}

TEST_F(SpielTest, verlorenNachDemDrittenLeben)
{
    // Anzahl is the highest obstacle index, so 0 still means one obstacle. It covers the field,
    // and each tick costs a life: 3, 2, 1, then 0.
    starte(levelMitPads({}, "[Kollision]\nAnzahl=0\n0_l=0\n0_t=0\n0_r=750\n0_b=500\n"));
    tick(2);
    EXPECT_EQ(z().leben, 1);
    // Drops the events of the first two crashes, so that the list below holds only those of the
    // last one.
    nimmEreignisse();
    tick();
    EXPECT_EQ(nimmEreignisse(), (Liste{"sound 1", "explosion", "freeze 2000", "message Verloren!"}));
    EXPECT_EQ(z().leben, 0);
    EXPECT_EQ(a().lebenText, "Leben: 0");
    EXPECT_EQ(a().taxi, TaxiStart);
    EXPECT_FALSE(a().hintergrund);
    pruefeMenue(a(), KeinLevel, "lost");
    spiel.setzeFort();
    tick();
    EXPECT_EQ(z().leben, 0) << "nothing can run on the reset playfield";
}

TEST_F(SpielTest, neuesSpielNachSieg)
{
    starte(levelMitPads({{6, {350, 30}}}));
    z().ziel = 6;
    z().unterwegs = true;
    // 10 right of and 16 above pad 6, sinking at 1: a single tick lands the taxi on its target and
    // wins the game.
    a().taxi = {360, 14};
    z().geschwY = 1;
    tick();
    EXPECT_FALSE(z().gelandet) << "the next game starts in flight";
    EXPECT_FALSE(z().unterwegs);
    lade("");
    spiel.starteSpiel();
    tick();
    // One tick from rest gives 0.2; a speed of 1 carried over from the won game would give 1.2.
    EXPECT_DOUBLE_EQ(z().geschwY, 0.2);
    EXPECT_EQ(z().takte, 0);
}

} // namespace
} // namespace quorvel::test
