// Records of played games without a window: the recorder, the script it writes, the store with its bests and limits, write failures, the ghost.
#include "level/atomar.h"
#include "rekorde/flugbuch.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/geist.h"
#include "rekorde/nachspielen.h"
#include "rekorde/sha256.h"
#include "rekorde/skriptfolge.h"
#include "rekorde/zeigen.h"
#include "testumgebung.h"
#include "replay/lauf.h"
#include "testhilfe/dateiinhalt.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::test {
namespace {

using namespace quorvel::rekorde;
namespace fs = std::filesystem;

using quorvel::test::liesDatei;

// The lines the replay tool prints for a script's text.
std::vector<std::string> replayZeilen(const std::string& skript, const std::string& ordner)
{
    std::istringstream ein(skript);
    std::ostringstream aus, fehler;
    const int status = replay::spieleSkript(ein, "skript", ordner, aus, fehler, [](const std::string&) {
        return BildErgebnis{std::make_shared<const Bild>(), {}};
    });
    EXPECT_EQ(status, 0) << fehler.str();
    std::vector<std::string> zeilen;
    std::istringstream zeilenStrom(aus.str());
    for (std::string z; std::getline(zeilenStrom, z);)
        zeilen.push_back(z);
    return zeilen;
}

Skriptfolge folgeAus(const std::string& text, const fs::path& ordner = {})
{
    GelesenesSkript s = leseSkript(text, "skript", ordner);
    EXPECT_TRUE(s.folge) << s.fehler;
    return std::move(*s.folge);
}

const std::string LevelOrdner = QUORVEL_LEVELS_DIR;

// ---------------------------------------------------------------------------

TEST(Sha256, BekannteWerteUndDateien)
{
    const std::pair<std::string, std::string> faelle[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        // Where the length no longer fits into the last block: 55, 56 and 64 bytes.
        {std::string(55, 'x'), "d5e285683cd4efc02d021a5c62014694958901005d6f71e89e0989fac77e4072"},
        {std::string(56, 'x'), "04c26261370ee7541549d16dee320c723e3fd14671e66a099afe0a377c16888e"},
        {std::string(64, 'x'), "7ce100971f64e7001e8fe5a51973ecdfe1ced42befe7ee8d5fd6219506b5393c"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    TempOrdner ordner("sha");
    for (const auto& [text, hex] : faelle) {
        EXPECT_EQ(sha256(text), hex) << text.substr(0, 20);
        EXPECT_EQ(sha256VonDatei(ordner.schreibe("datei", text)), sha256(text));
    }
    EXPECT_EQ(sha256VonDatei(ordner.pfad("fehlt")), std::nullopt);
    EXPECT_EQ(sha256VonDatei(ordner.pfad().string()), std::nullopt) << "a folder is no file";
}

// ---------------------------------------------------------------------------
// The recorder between a game and its world.

class SchreiberTest : public SpielTest {
protected:
    SchreiberTest() { schreiber.verfolge(spielImSchreiber); }

    void befehl(Befehl b)
    {
        spielImSchreiber.fuehreAus(b);
        schreiber.nachBefehl(b);
    }
    void takt(bool links = false, bool rechts = false, bool hoch = false)
    {
        umgebung.links = links;
        umgebung.rechts = rechts;
        umgebung.hoch = hoch;
        schreiber.vorTakt();
        spielImSchreiber.tick();
        schreiber.nachTakt();
    }
    // Plays a script's steps as the window would: its commands as menu commands, its keys as held.
    void spiele(Skriptfolge folge, std::vector<Punkt>* orte = nullptr)
    {
        while (const std::optional<skript::Skriptbefehl> b = folge.naechster()) {
            if (b->menue) {
                if (b->pfad)
                    umgebung.dialog = b->pfad;
                befehl(*b->menue);
            } else {
                takt(b->tasten.links, b->tasten.rechts, b->tasten.hoch);
                if (orte)
                    orte->push_back(spielImSchreiber.anzeige().taxi);
            }
        }
    }

    Flugschreiber schreiber{umgebung};
    Spiel spielImSchreiber{schreiber};
};

// A whole game with the keys of a winning script is recorded; the replay tool plays the record
// to the very same last line as the script it was flown from.
TEST_F(SchreiberTest, GanzesSpielWirdAufgezeichnetUndSpieltSichGleich)
{
    const std::string sieg = liesDatei(LevelOrdner + "/01-weite-sieg.txt");
    spiele(folgeAus(sieg, LevelOrdner));
    const std::optional<Flug> flug = schreiber.nimmFertigenFlug();
    ASSERT_TRUE(flug);
    EXPECT_EQ(flug->levelPfad, fs::absolute(LevelOrdner + "/01-weite.qv").lexically_normal().string());
    EXPECT_EQ(flug->kopf.level, "01-weite.qv");
    EXPECT_EQ(flug->kopf.sha256, sha256(liesDatei(LevelOrdner + "/01-weite.qv")));
    EXPECT_EQ(flug->kopf.ergebnis, (Ergebnis{Ausgang::Gewonnen, 21, 4037}));
    EXPECT_FALSE(schreiber.laufenderFlug());

    Flug datiert = *flug;
    datiert.kopf.datum = "2025-06-01T10:20:30.123Z";
    const std::string text = skriptText(datiert);
    EXPECT_TRUE(text.starts_with("# Quorvel-Flug\n# Level: 01-weite.qv\n# SHA-256: " + flug->kopf.sha256 +
                                 "\n# Datum: 2025-06-01T10:20:30.123Z\n# Ergebnis: gewonnen\n# Geld: 21\n"
                                 "# Takte: 4037\n# Geprüft: nein\nload " + flug->levelPfad + "\nstart\ntick "))
        << text.substr(0, 400);
    EXPECT_EQ(leseKopf(text), datiert.kopf);

    const std::vector<std::string> original = replayZeilen(sieg, LevelOrdner);
    const std::vector<std::string> nachgespielt = replayZeilen(text, "/nirgends");
    ASSERT_FALSE(nachgespielt.empty());
    EXPECT_EQ(nachgespielt.back(), original.back());
}

// The keys are those the rules read: a tick that ends before its key stage reads none.
TEST_F(SchreiberTest, TastenWieDieRegelnSieLasen)
{
    umgebung.dialog = ordner.schreibe("leer.qv", levelMitPads({}));
    befehl(Befehl::Levelladen);
    befehl(Befehl::Spielstarten);
    takt(false, false, true);
    takt(true, false, true);
    spielImSchreiber.anzeige().taxi = {-200, 4}; // off the field: the tick ends in a crash
    takt(true, true, true);
    befehl(Befehl::Pause);
    takt(true); // the timer is off: no tick, nothing recorded
    befehl(Befehl::Fortsetzen);
    takt();
    befehl(Befehl::Spielabbrechen);
    const std::optional<Flug> flug = schreiber.nimmFertigenFlug();
    ASSERT_TRUE(flug);
    const std::vector<skript::Tastenschritt> erwartet{{{false, false, true}, 1}, {{true, false, true}, 1}, {{}, 2}};
    EXPECT_EQ(flug->schritte, erwartet);
    EXPECT_EQ(flug->kopf.ergebnis.ausgang, Ausgang::Abgebrochen);
    EXPECT_EQ(flug->kopf.ergebnis.takte, 4);
    EXPECT_TRUE(skriptText(*flug).ends_with("tick 1 U\ntick 1 LU\ntick 2 -\nabort\n"));
}

TEST_F(SchreiberTest, VerlorenUndNichtAufgezeichnet)
{
    umgebung.dialog = ordner.schreibe("leer.qv", levelMitPads({}));
    befehl(Befehl::Levelladen);
    befehl(Befehl::Spielstarten);
    for (int i = 0; i < 3; ++i) {
        spielImSchreiber.anzeige().taxi = {-200, 4};
        takt();
    }
    std::optional<Flug> flug = schreiber.nimmFertigenFlug();
    ASSERT_TRUE(flug);
    EXPECT_EQ(flug->kopf.ergebnis, (Ergebnis{Ausgang::Verloren, 0, 3}));
    EXPECT_TRUE(skriptText(*flug).ends_with("start\ntick 3 -\n"));
    EXPECT_FALSE(schreiber.nimmFertigenFlug()) << "taken once";

    // While a flight is watched, nothing is recorded; a closing window breaks a game off.
    schreiber.nimmAuf(false);
    befehl(Befehl::Levelladen);
    befehl(Befehl::Spielstarten);
    takt();
    EXPECT_FALSE(schreiber.laufenderFlug());
    befehl(Befehl::Spielabbrechen);
    EXPECT_FALSE(schreiber.nimmFertigenFlug());
    schreiber.nimmAuf(true);
    befehl(Befehl::Levelladen);
    befehl(Befehl::Spielstarten);
    takt();
    schreiber.brichAb();
    flug = schreiber.nimmFertigenFlug();
    ASSERT_TRUE(flug);
    EXPECT_EQ(flug->kopf.ergebnis.ausgang, Ausgang::Abgebrochen);
}

// The replay tool reads what the recorder writes, its comment lines included, also with CR LF.
TEST(Skriptfolge, LiestAufgezeichneteSkripteUndNenntFehlerMitZeile)
{
    Skriptfolge folge = folgeAus("# Quorvel-Flug\r\n# Geprüft: ja\r\nload a b.qv\r\nstart\r\ntick 2 LU\r\nabort\r\n", "/ort");
    std::vector<std::string> schritte;
    while (const auto b = folge.naechster())
        schritte.push_back(std::string(skript::wort(*b)) + (b->pfad ? " " + *b->pfad : "") +
                           (b->menue ? "" : " " + skript::tastenWort(b->tasten)));
    EXPECT_EQ(schritte, (std::vector<std::string>{"load /ort/a b.qv", "start", "tick LU", "tick LU", "abort"}));
    EXPECT_EQ(leseSkript("start\njump\n", "x.txt", {}).fehler, "x.txt:2: unknown command 'jump'");
}

// ---------------------------------------------------------------------------
// The store.

// A won game on 01-weite flown by its winning script, ready to store; and one broken off.
Flug siegFlug()
{
    GelesenesSkript s = leseSkript(liesDatei(LevelOrdner + "/01-weite-sieg.txt"), "sieg", LevelOrdner);
    std::optional<Flug> flug = spieleNach(std::move(*s.folge));
    EXPECT_TRUE(flug);
    return *flug;
}

// The winning flight with the taxi resting on pad 2 wartezeit ticks longer, its first passenger
// aboard: keys are held back in the tick it lands, then it waits, then flies on as before. A
// slower win that earns less when the longer trip counts more whole seconds.
Flug langsamererSieg(int wartezeit)
{
    GelesenesSkript s = leseSkript(liesDatei(LevelOrdner + "/01-weite-sieg.txt"), "sieg", LevelOrdner);
    skript::StilleWelt welt;
    Spiel spiel(welt);
    std::string levelPfad;
    std::vector<skript::Tasten> tasten;
    std::optional<std::size_t> einstieg; // the tick in which the first passenger boards
    while (const std::optional<skript::Skriptbefehl> b = s.folge->naechster()) {
        if (b->menue) {
            welt.dialog = b->pfad;
            spiel.fuehreAus(*b->menue);
            levelPfad = b->pfad.value_or(levelPfad);
            continue;
        }
        welt.tasten = b->tasten;
        spiel.tick();
        tasten.push_back(b->tasten);
        if (!einstieg && spiel.zustand().unterwegs)
            einstieg = tasten.size() - 1;
    }
    EXPECT_TRUE(einstieg);
    Flug flug;
    flug.levelPfad = levelPfad;
    for (std::size_t i = 0; i < tasten.size(); ++i) {
        if (i == *einstieg)
            for (int w = 0; w <= wartezeit; ++w)
                flug.fuegeTaktHinzu({});
        flug.fuegeTaktHinzu(tasten[i]);
    }
    GelesenesSkript langsam = leseSkript(skriptText(flug), "langsam", {});
    std::optional<Flug> nachgespielt = spieleNach(std::move(*langsam.folge));
    EXPECT_TRUE(nachgespielt && nachgespielt->kopf.ergebnis.ausgang == Ausgang::Gewonnen);
    return *nachgespielt;
}

Flug abgebrochenerFlug(std::int64_t takte)
{
    Flug flug;
    flug.levelPfad = fs::absolute(LevelOrdner + "/01-weite.qv").lexically_normal().string();
    flug.kopf.level = "01-weite.qv";
    flug.kopf.sha256 = *sha256VonDatei(flug.levelPfad);
    for (std::int64_t i = 0; i < takte; ++i)
        flug.fuegeTaktHinzu({});
    flug.kopf.ergebnis = {Ausgang::Abgebrochen, 0, takte};
    return flug;
}

// A clock that moves on a second with every question.
Flugbuch::Uhr zaehlendeUhr(int* sekunde)
{
    return [sekunde] {
        const int s = (*sekunde)++;
        char text[32];
        std::snprintf(text, sizeof text, "2025-06-01T%02d:%02d:%02d.000Z", s / 3600, s / 60 % 60, s % 60);
        return std::string(text);
    };
}

std::set<std::string> dateienIn(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.insert(e.path().filename().string());
    return namen;
}

class FlugbuchTest : public ::testing::Test {
protected:
    TempOrdner ordner{"flugbuch"};
    int sekunde = 0;
    Flugbuch buch{ordner.pfad() / "fluege", zaehlendeUhr(&sekunde)};
};

TEST_F(FlugbuchTest, SiegWirdGeprueftGespeichertUndIstBestleistung)
{
    const Flug flug = siegFlug();
    const Flugbuch::Speicherung s = buch.speichere(flug);
    ASSERT_TRUE(s.eintrag) << s.fehler;
    EXPECT_TRUE(s.neuesGeld && s.neueZeit) << "the first win of a level is both bests";
    EXPECT_EQ(s.eintrag->datei, ordner.pfad() / "fluege" / "flug-000001-20250601-000000-000.txt");
    EXPECT_TRUE(s.eintrag->kopf.geprueft);
    const std::string text = liesDatei(s.eintrag->datei);
    EXPECT_EQ(leseKopf(text), s.eintrag->kopf);
    EXPECT_EQ(replayZeilen(text, "").back(), replayZeilen(liesDatei(LevelOrdner + "/01-weite-sieg.txt"), LevelOrdner).back());

    const std::vector<Bestleistung> beste = buch.bestleistungen();
    ASSERT_EQ(beste.size(), 1u);
    EXPECT_TRUE(beste[0].meistesGeld && beste[0].schnellsterSieg);
    EXPECT_EQ(buch.schnellsterSieg(flug.kopf.sha256)->datei, s.eintrag->datei);
    EXPECT_FALSE(buch.schnellsterSieg(std::string(64, '0')));

    // The same result again holds no new best: the earlier flight keeps it.
    const Flugbuch::Speicherung wieder = buch.speichere(flug);
    ASSERT_TRUE(wieder.eintrag);
    EXPECT_FALSE(wieder.neuesGeld || wieder.neueZeit);
    ASSERT_EQ(buch.bestleistungen().size(), 1u);
    EXPECT_EQ(buch.bestleistungen()[0].eintrag.datei, s.eintrag->datei);
    EXPECT_EQ(buch.letzterFlug()->datei, wieder.eintrag->datei);
}

// A best counts only when its script, played by the rules on the level as it is, wins with
// exactly the result the window saw.
TEST_F(FlugbuchTest, BestleistungNurWennDasSkriptGenauSoGewinnt)
{
    struct Fall {
        const char* was;
        std::function<void(Flug&)> aendere;
    };
    const Fall faelle[] = {
        {"more Geld than flown", [](Flug& f) { f.kopf.ergebnis.geld += 1; }},
        {"fewer ticks than flown", [](Flug& f) { f.kopf.ergebnis.takte -= 1; }},
        {"keys that lose", [](Flug& f) { f.schritte.resize(f.schritte.size() / 2); }},
        {"a level of other contents", [](Flug& f) { f.kopf.sha256 = std::string(64, 'a'); }},
        {"a level file that is gone", [](Flug& f) { f.levelPfad = "/nirgends/01-weite.qv"; }},
    };
    for (const Fall& fall : faelle) {
        Flug flug = siegFlug();
        fall.aendere(flug);
        const Flugbuch::Speicherung s = buch.speichere(flug);
        ASSERT_TRUE(s.eintrag) << fall.was << ": " << s.fehler;
        EXPECT_FALSE(s.eintrag->kopf.geprueft) << fall.was;
        EXPECT_FALSE(s.neuesGeld || s.neueZeit) << fall.was;
    }
    EXPECT_TRUE(buch.bestleistungen().empty());
    EXPECT_EQ(buch.fluege().size(), std::size(faelle)) << "kept among the last games all the same";

    // A level file edited after the game: its script is checked against the file as it is now.
    TempOrdner kopie("level");
    Flug flug = siegFlug();
    flug.levelPfad = kopie.schreibe("01-weite.qv", liesDatei(LevelOrdner + "/01-weite.qv"));
    EXPECT_TRUE(bestaetigeSieg(flug));
    kopie.schreibe("01-weite.qv", liesDatei(LevelOrdner + "/01-weite.qv") + "\n");
    EXPECT_FALSE(bestaetigeSieg(flug));
}

// The last 50 games and every best are kept; of the others the oldest go first.
TEST_F(FlugbuchTest, BehaeltDieLetzten50UndJedeBestleistung)
{
    const Flug sieg = siegFlug();
    const Flugbuch::Speicherung best = buch.speichere(sieg);
    ASSERT_TRUE(best.eintrag);
    std::vector<fs::path> gespeichert;
    for (int i = 0; i < 60; ++i) {
        const Flugbuch::Speicherung s = buch.speichere(abgebrochenerFlug(i + 1));
        ASSERT_TRUE(s.eintrag) << s.fehler;
        gespeichert.push_back(s.eintrag->datei);
    }
    const std::vector<Eintrag> fluege = buch.fluege();
    ASSERT_EQ(fluege.size(), 51u) << "50 games and the best";
    for (std::size_t i = 0; i < 50; ++i)
        EXPECT_EQ(fluege[i].datei, gespeichert[59 - i]) << "newest first";
    EXPECT_EQ(fluege.back().datei, best.eintrag->datei) << "the best stays, however old";
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(fs::exists(gespeichert[static_cast<std::size_t>(i)]));
    std::set<std::string> namen = dateienIn(ordner.pfad() / "fluege");
    EXPECT_EQ(namen.erase(std::string(Flugbuch::PruefDatei)), 1u) << "the list of checked wins";
    EXPECT_EQ(namen.size(), 51u) << "nothing else is left in the folder";

}

// A better win takes over a best; a flight older than the last 50 that holds no best any more
// goes, one that still holds a best stays. Of equal results the earlier keeps the best.
TEST_F(FlugbuchTest, NeueBestleistungLoestDieAlteAb)
{
    const Flug schnell = siegFlug();
    const Flug mittel = langsamererSieg(200);
    const Flug langsam = langsamererSieg(400);
    ASSERT_LT(langsam.kopf.ergebnis.geld, mittel.kopf.ergebnis.geld);
    ASSERT_LT(mittel.kopf.ergebnis.geld, schnell.kopf.ergebnis.geld);
    std::optional<Flug> gleichesGeld; // slower than the fastest, with the same Geld
    for (int warten = 0; warten < 20 && !gleichesGeld; ++warten)
        if (Flug f = langsamererSieg(warten); f.kopf.ergebnis.geld == schnell.kopf.ergebnis.geld)
            gleichesGeld = f;
    ASSERT_TRUE(gleichesGeld);

    const Flugbuch::Speicherung erster = buch.speichere(mittel);
    ASSERT_TRUE(erster.neuesGeld && erster.neueZeit);
    const Flugbuch::Speicherung schlechter = buch.speichere(langsam);
    EXPECT_FALSE(schlechter.neuesGeld || schlechter.neueZeit);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(buch.speichere(abgebrochenerFlug(1)).eintrag);
    EXPECT_FALSE(fs::exists(schlechter.eintrag->datei)) << "no best, not among the last 50";
    EXPECT_TRUE(fs::exists(erster.eintrag->datei));

    const Flugbuch::Speicherung reicher = buch.speichere(*gleichesGeld);
    EXPECT_TRUE(reicher.neuesGeld && reicher.neueZeit);
    const Flugbuch::Speicherung schneller = buch.speichere(schnell);
    EXPECT_FALSE(schneller.neuesGeld) << "the same Geld: the earlier flight keeps the best";
    EXPECT_TRUE(schneller.neueZeit);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(buch.speichere(abgebrochenerFlug(1)).eintrag);
    EXPECT_FALSE(fs::exists(erster.eintrag->datei)) << "beaten in both, not among the last 50";
    const std::vector<Bestleistung> beste = buch.bestleistungen();
    ASSERT_EQ(beste.size(), 2u);
    EXPECT_EQ(beste[0].eintrag.datei, schneller.eintrag->datei) << "newest first";
    EXPECT_TRUE(beste[0].schnellsterSieg && !beste[0].meistesGeld);
    EXPECT_EQ(beste[1].eintrag.datei, reicher.eintrag->datei);
    EXPECT_TRUE(beste[1].meistesGeld && !beste[1].schnellsterSieg);
    EXPECT_EQ(buch.fluege().size(), 52u) << "the last 50 and the two flights holding a best";
}

// Files that are no readable record are never listed nor removed; stale temporary files go.
TEST_F(FlugbuchTest, FremdeUndKaputteDateienBleiben)
{
    const fs::path fluege = ordner.pfad() / "fluege";
    fs::create_directories(fluege);
    const std::pair<const char*, const char*> dateien[] = {
        {"flug-kaputt.txt", "# Quorvel-Flug\n# Datum: gestern\n# Ergebnis: gewonnen\n"},
        {"flug-leer.txt", ""},
        {"notiz.txt", "# Quorvel-Flug\n# Datum: 2025-01-01T00:00:00.000Z\n# Ergebnis: verloren\n"},
        {"flug-binaer.txt", "\x00\xff\xfe# Quorvel-Flug"},
    };
    for (const auto& [name, inhalt] : dateien) {
        std::ofstream(fluege / name, std::ios::binary) << inhalt;
    }
    fs::create_directory(fluege / "flug-ordner.txt");
    std::ofstream(fluege / (std::string(TempVorsilbe) + "alt")) << "halb";
    fs::last_write_time(fluege / (std::string(TempVorsilbe) + "alt"),
                        fs::file_time_type::clock::now() - std::chrono::hours(2));
    std::ofstream(fluege / (std::string(TempVorsilbe) + "jung")) << "wird gerade geschrieben";
    EXPECT_TRUE(buch.fluege().empty());
    for (int i = 0; i < 55; ++i)
        ASSERT_TRUE(buch.speichere(abgebrochenerFlug(1)).eintrag);
    const std::set<std::string> namen = dateienIn(fluege);
    for (const auto& [name, inhalt] : dateien)
        EXPECT_TRUE(namen.contains(name)) << name;
    EXPECT_TRUE(namen.contains("flug-ordner.txt"));
    EXPECT_FALSE(namen.contains(std::string(TempVorsilbe) + "alt"));
    EXPECT_TRUE(namen.contains(std::string(TempVorsilbe) + "jung"));
    EXPECT_EQ(buch.fluege().size(), 50u);
}

// A write that fails (full disk, read-only or missing folder) loses no record, leaves no half
// file and no temporary file, and says why.
TEST(FlugbuchFehler, SchreibfehlerVerliertNichts)
{
    struct Fall {
        const char* was;
        std::function<void(const fs::path& ordner)> vorher; // breaks the folder after the first record
        Flugbuch::Schreiber schreiber;
        bool nurOhneRoot;
    };
    const Flugbuch::Schreiber voll = [](const fs::path& pfad, std::string_view text) -> std::optional<std::string> {
        // The real write loop into a device that is always full.
        const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return std::string("no /dev/full");
        const int fehler = schreibeAlles(fd, text);
        ::close(fd);
        EXPECT_EQ(fehler, ENOSPC);
        return "cannot write " + pfad.string() + ": " + std::strerror(fehler);
    };
    const Fall faelle[] = {
        {"full disk", nullptr, voll, false},
        {"read-only folder", [](const fs::path& o) { ::chmod(o.c_str(), 0555); }, nullptr, true},
        {"folder is a file", [](const fs::path& o) { fs::remove_all(o); std::ofstream(o) << "x"; }, nullptr, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        if (fall.nurOhneRoot && ::geteuid() == 0) {
            std::cout << "[ SKIPPED  ] " << fall.was << ": root writes into any folder\n";
            continue;
        }
        TempOrdner ordner("fehler");
        const fs::path fluege = ordner.pfad() / "fluege";
        int sekunde = 0;
        bool kaputt = false;
        Flugbuch buch(fluege, zaehlendeUhr(&sekunde), [&](const fs::path& p, std::string_view t) {
            return kaputt && fall.schreiber ? fall.schreiber(p, t) : schreibeAtomar(p, t);
        });
        for (int i = 0; i < 55; ++i)
            ASSERT_TRUE(buch.speichere(abgebrochenerFlug(i + 1)).eintrag);
        const std::vector<Eintrag> vorher = buch.fluege();
        std::vector<std::string> inhalte;
        for (const Eintrag& e : vorher)
            inhalte.push_back(liesDatei(e.datei));

        kaputt = true;
        if (fall.vorher)
            fall.vorher(fluege);
        const Flugbuch::Speicherung s = buch.speichere(siegFlug());
        EXPECT_FALSE(s.eintrag);
        EXPECT_FALSE(s.fehler.empty());
        if (fs::is_directory(fluege)) {
            ::chmod(fluege.c_str(), 0755);
            const std::vector<Eintrag> nachher = buch.fluege();
            ASSERT_EQ(nachher.size(), vorher.size());
            for (std::size_t i = 0; i < vorher.size(); ++i) {
                EXPECT_EQ(nachher[i].datei, vorher[i].datei);
                EXPECT_EQ(liesDatei(nachher[i].datei), inhalte[i]);
            }
            EXPECT_EQ(dateienIn(fluege).size(), vorher.size()) << "no temporary file is left";
        }
    }
}

TEST(Atomar, GanzOderGarNicht)
{
    TempOrdner ordner("atomar");
    const fs::path datei = ordner.pfad() / "datei.txt";
    EXPECT_FALSE(schreibeAtomar(datei, "alt"));
    EXPECT_FALSE(schreibeAtomar(datei, "neu und länger"));
    EXPECT_EQ(liesDatei(datei), "neu und länger");
    EXPECT_TRUE(schreibeAtomar(ordner.pfad() / "fehlt" / "datei.txt", "x"));
    fs::create_directory(ordner.pfad() / "ziel");
    EXPECT_TRUE(schreibeAtomar(ordner.pfad() / "ziel", "x")) << "a folder is not replaced by a file";
    EXPECT_EQ(dateienIn(ordner.pfad()), (std::set<std::string>{"datei.txt", "ziel"}));
}

// ---------------------------------------------------------------------------
// The ghost.

// The ghost flies the best run's places tick by tick, whatever the player does meanwhile, and
// is gone when its flight ends.
TEST_F(SchreiberTest, GeistFliegtDieBestleistungTaktFuerTakt)
{
    std::vector<Punkt> orte;
    spiele(folgeAus(liesDatei(LevelOrdner + "/01-weite-sieg.txt"), LevelOrdner), &orte);
    const std::optional<Flug> flug = schreiber.nimmFertigenFlug();
    ASSERT_TRUE(flug);
    TempOrdner ablage("geist");
    int sekunde = 0;
    Flugbuch buch(ablage.pfad(), zaehlendeUhr(&sekunde));
    ASSERT_TRUE(buch.speichere(*flug).neueZeit);
    const std::optional<Eintrag> best = buch.schnellsterSieg(flug->kopf.sha256);
    ASSERT_TRUE(best);

    // The player's own game on the same level, with other keys.
    umgebung.dialog = LevelOrdner + "/01-weite.qv";
    befehl(Befehl::Levelladen);
    befehl(Befehl::Spielstarten);
    Geist geist(folgeAus(liesDatei(best->datei)), LevelOrdner + "/01-weite.qv");
    ASSERT_TRUE(geist.fliegt());
    EXPECT_EQ(geist.taxi(), TaxiStart);
    for (std::size_t i = 0; i + 1 < orte.size(); ++i) {
        takt(i % 7 == 0, false, i % 3 == 0);
        geist.schritt();
        ASSERT_TRUE(geist.fliegt()) << "tick " << i + 1;
        ASSERT_EQ(geist.taxi(), orte[i]) << "tick " << i + 1;
    }
    geist.schritt();
    EXPECT_FALSE(geist.fliegt()) << "gone with the win";
    geist.schritt();
    EXPECT_FALSE(geist.fliegt());
}

TEST(Geist, OhneStartOhneTakteOderOhneLevelGleichWeg)
{
    TempOrdner ordner("geist");
    const std::string level = ordner.schreibe("l.qv", levelMitPads({}));
    const std::pair<const char*, std::string> faelle[] = {
        {"no start", "load l.qv\ntick 5 U\n"},
        {"no ticks", "load l.qv\nstart\n"},
        {"broken off", "load l.qv\nstart\nabort\ntick 3\n"},
    };
    for (const auto& [was, skript] : faelle) {
        Geist geist(folgeAus(skript), level);
        geist.schritt();
        EXPECT_FALSE(geist.fliegt()) << was;
    }
    // Pausing and resuming in the script is no end of the flight.
    Geist mitPause(folgeAus("start\ntick U\npause\nresume\ntick 2 U\n"), level);
    for (int i = 0; i < 3; ++i) {
        mitPause.schritt();
        EXPECT_TRUE(mitPause.fliegt()) << i;
    }
    mitPause.schritt();
    EXPECT_FALSE(mitPause.fliegt());
}

// Whether a flight can be shown: only on the very level it was flown on, unless its script names
// no level checksum; a script that can't be read or understood says why, as the replay tool would.
TEST(Zeigen, NurAufDemLevelDesFlugs)
{
    TempOrdner ordner("zeigen");
    const std::string level = ordner.schreibe("l.qv", levelMitPads({}));
    Flug flug;
    flug.levelPfad = fs::absolute(level).string();
    flug.kopf = {"l.qv", *sha256VonDatei(level), "2025-06-01T10:20:30.123Z", {Ausgang::Abgebrochen, 0, 2}, false};
    flug.fuegeTaktHinzu({});
    flug.fuegeTaktHinzu({});
    const std::string skript = ordner.schreibe("flug.txt", skriptText(flug));
    const std::string fremd = ordner.schreibe("fremd.txt", "load l.qv\nstart\ntick 2\n");
    const std::string kaputt = ordner.schreibe("kaputt.txt", "load l.qv\nfly\n");
    using G = NichtZeigbar::Grund;
    const auto grund = [](const std::variant<Skriptfolge, NichtZeigbar>& v) -> std::optional<G> {
        const auto* nicht = std::get_if<NichtZeigbar>(&v);
        return nicht ? std::optional(nicht->grund) : std::nullopt;
    };

    auto gezeigt = pruefeZeigbar(skript);
    ASSERT_TRUE(std::holds_alternative<Skriptfolge>(gezeigt));
    EXPECT_EQ(std::get<Skriptfolge>(gezeigt).naechster()->pfad, flug.levelPfad);
    const NichtZeigbar kaputtGrund = std::get<NichtZeigbar>(pruefeZeigbar(kaputt));
    EXPECT_EQ(kaputtGrund.text, kaputt + ":2: unknown command 'fly'");
    // The same as plain data, for a window that words it itself: the line, the script.
    EXPECT_EQ(kaputtGrund.zeile, 2);
    EXPECT_EQ(kaputtGrund.skript, kaputt);
    const auto unlesbar = pruefeZeigbar(ordner.pfad("fehlt.txt"));
    EXPECT_EQ(grund(unlesbar), G::Skriptfehler);
    EXPECT_EQ(std::get<NichtZeigbar>(unlesbar).zeile, 0) << "an unreadable file is no fault of a line";
    EXPECT_EQ(std::get<NichtZeigbar>(unlesbar).skript, ordner.pfad("fehlt.txt"));

    ordner.schreibe("l.qv", levelMitPads({}) + "; edited\n");
    const auto geaendert = pruefeZeigbar(skript);
    EXPECT_EQ(grund(geaendert), G::LevelGeaendert);
    EXPECT_EQ(std::get<NichtZeigbar>(geaendert).level, "l.qv");
    EXPECT_EQ(grund(pruefeZeigbar(fremd)), std::nullopt) << "a script not recorded by the game names no checksum";

    fs::remove(level);
    const auto fehlt = pruefeZeigbar(skript);
    EXPECT_EQ(grund(fehlt), G::LevelFehlt);
    EXPECT_EQ(std::get<NichtZeigbar>(fehlt).pfad, flug.levelPfad);
}

} // namespace
} // namespace quorvel::test
