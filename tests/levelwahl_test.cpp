// The level chooser's core without a window: playing order, levels by chapter, bests, par, medals, levels opened.
#include "kampagne/geoeffnete.h"
#include "kampagne/levelwahl.h"
#include "kampagne/medaille.h"
#include "kampagne/parbuch.h"
#include "kampagne/reihenfolge.h"
#include "level/atomar.h"
#include "rekorde/flug.h"
#include "rekorde/nachspielen.h"
#include "rekorde/skriptfolge.h"
#include "rekorde/sha256.h"
#include "testhilfe/dateiinhalt.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>

#include <sys/mount.h>
#include <unistd.h>

namespace quorvel::test {
namespace {

using namespace quorvel::kampagne;
namespace fs = std::filesystem;

// Root of the real levels and flight scripts, set at build time. The tests read and copy from
// here; their writes go to temporary folders, so the source levels stay unchanged.
const fs::path LevelOrdner = QUORVEL_LEVELS_DIR;

using quorvel::test::liesDatei;

// Creates the parent folders and replaces a file that exists. The unnamed stream is flushed and
// closed at the end of its statement, so the next line of a test can already read the file. The
// view carries its length, so text with NUL bytes is written whole.
void schreibe(const fs::path& pfad, std::string_view text)
{
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad, std::ios::binary) << text;
}

// Builds the smallest level text these tests need. Without a name and a chapter there is no [Info]
// section at all, the case where the chooser has to fall back on the file's name. With just one of
// them, the other is written as an empty value.
std::string level(std::string_view name, std::string_view kapitel = "")
{
    std::string text = "[2]\nLeft=100\ntop=300\n";
    if (!name.empty() || !kapitel.empty())
        text += "[Info]\nName=" + std::string(name) + "\nKapitel=" + std::string(kapitel) + "\n";
    return text;
}

std::vector<std::string> namenIn(const Kapitel& k)
{
    std::vector<std::string> namen;
    for (const Level& l : k.levels)
        namen.push_back(l.name);
    return namen;
}

// Collects the names into a set because directory_iterator promises no order; two folders can then
// be compared without sorting. Subfolders and leftover temporary files show up too, which the
// tests rely on.
std::set<std::string> dateienIn(const fs::path& ordner)
{
    std::set<std::string> namen;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner))
        namen.insert(e.path().filename().string());
    return namen;
}

// A tmpfs of 16 KiB mounted on a folder of its own and filled up: a real full disk. Needs root
// (mount); without it the test says so and skips.
class VolleScheibe {
public:
    VolleScheibe()
        : ordner_("voll")
    {
        // A failed mount leaves gemountet_ false, so the destructor doesn't unmount something it
        // never mounted, and nothing is filled into the ordinary folder underneath.
        if (::mount("tmpfs", ordner_.pfad().c_str(), "tmpfs", 0, "size=16k") != 0) {
            grund_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        gemountet_ = true;
        // Writes up to 64 blocks of 1 KiB, four times what the mount holds, so the loop ends on a
        // failed write and not on its count. The flush after each block hands it to the kernel at
        // once; otherwise the stream's buffer would hide the full disk.
        std::ofstream fuell(ordner_.pfad() / "fuellung", std::ios::binary);
        const std::string block(1024, 'x');
        for (int i = 0; i < 64 && fuell; ++i)
            fuell << block << std::flush;
    }
    // The body runs before ordner_ is destroyed, so the mount is gone before the folder it sits
    // on. Files on the mount must be closed by then, since umount refuses a busy file system;
    // declare a VolleScheibe before the streams that write to it.
    ~VolleScheibe()
    {
        if (gemountet_)
            ::umount(ordner_.pfad().c_str());
    }
    bool da() const { return gemountet_; }
    const std::string& grund() const { return grund_; }
    const fs::path& pfad() const { return ordner_.pfad(); }

private:
    // Initialised before the constructor's body, which needs an existing folder to mount on.
    TempOrdner ordner_;
    bool gemountet_ = false;
    // Set when the mount failed, and empty otherwise.
    std::string grund_;
};

// ---------------------------------------------------------------------------
// Medals

TEST(Medaille, GegenDenParFlug)
{
    // A win and a par in ticks, either of which may be missing, with the medal they give and the
    // next better medal with the slowest time that still earns it.
    struct Fall {
        std::optional<std::int64_t> sieg, par;
        Medaille medaille;
        std::optional<NaechsteMedaille> naechste;
    };
    // The rows sit on both sides of each limit: up to par is Autopilot, up to 1.6 times par Gold,
    // up to 2.5 times par Silber, any slower win Bronze, with fractions cut off. Without a win the
    // next medal named is Silber, as Bronze has no time limit. The last two rows need exact
    // integer arithmetic without overflow: 1.6 x (INT64_MAX / 2) is 7378697629483820644.8, and a
    // double can't hold the whole part exactly.
    const Fall faelle[] = {
        {std::nullopt, 100, Medaille::Keine, NaechsteMedaille{Medaille::Silber, 250}},
        {std::nullopt, std::nullopt, Medaille::Keine, std::nullopt},
        {500, std::nullopt, Medaille::Bronze, std::nullopt}, // no par known yet: any win, no time to name
        {99, 100, Medaille::Autopilot, std::nullopt},
        {100, 100, Medaille::Autopilot, std::nullopt}, // as fast as the autopilot
        {101, 100, Medaille::Gold, NaechsteMedaille{Medaille::Autopilot, 100}},
        {160, 100, Medaille::Gold, NaechsteMedaille{Medaille::Autopilot, 100}},
        {161, 100, Medaille::Silber, NaechsteMedaille{Medaille::Gold, 160}},
        {250, 100, Medaille::Silber, NaechsteMedaille{Medaille::Gold, 160}},
        {251, 100, Medaille::Bronze, NaechsteMedaille{Medaille::Silber, 250}},
        {4, 3, Medaille::Gold, NaechsteMedaille{Medaille::Autopilot, 3}}, // 1.6 x 3 = 4.8: at most 4
        {5, 3, Medaille::Silber, NaechsteMedaille{Medaille::Gold, 4}},
        {8, 3, Medaille::Bronze, NaechsteMedaille{Medaille::Silber, 7}}, // 2.5 x 3 = 7.5
        {0, 0, Medaille::Autopilot, std::nullopt},
        {INT64_MAX, INT64_MAX - 1, Medaille::Gold, NaechsteMedaille{Medaille::Autopilot, INT64_MAX - 1}},
        {INT64_MAX, INT64_MAX / 2, Medaille::Silber, NaechsteMedaille{Medaille::Gold, 7378697629483820644}}, // 2.5 x par: beyond
    };
    for (const Fall& f : faelle) {
        // In the messages -1 stands for a missing time.
        EXPECT_EQ(medailleFuer(f.sieg, f.par), f.medaille)
            << (f.sieg ? *f.sieg : -1) << " against " << (f.par ? *f.par : -1);
        EXPECT_EQ(naechsteMedaille(f.sieg, f.par), f.naechste)
            << (f.sieg ? *f.sieg : -1) << " against " << (f.par ? *f.par : -1);
    }
}

// What a script's first game comes to when played through the rules: its ticks when it wins.
std::optional<std::int64_t> siegTakte(const std::string& skript)
{
    // A script that can't be read, one that can't be played and one that doesn't win all give
    // nullopt, so callers see a time just for a real win.
    rekorde::GelesenesSkript s = rekorde::leseSkript(skript, "skript", LevelOrdner);
    if (!s.folge)
        return std::nullopt;
    // The sequence is moved out of s, which must not be used for it afterwards.
    const std::optional<rekorde::Flug> flug = rekorde::spieleNach(std::move(*s.folge), 100000);
    if (!flug || flug->kopf.ergebnis.ausgang != rekorde::Ausgang::Gewonnen)
        return std::nullopt;
    return flug->kopf.ergebnis.takte;
}

// The ladder set from the shipped flights (docs/levels.md, "Medals"): the par flight of 10-duenen
// with a key change moved by one tick (still winning) and a rest on a pad, as a player who waits a
// moment, earns Gold within 1.6 times the par, Silber within 2.5, else Bronze; the winning scripts
// flown cleanly with room to spare earn Gold, the slow, careful ones Bronze.
TEST(Medaille, GeflogeneFluegeGegenDenPar)
{
    const std::string par = liesDatei(LevelOrdner / "10-duenen-par.txt");
    const std::optional<std::int64_t> parTakte = siegTakte(par);
    ASSERT_TRUE(parTakte);
    // The script is kept line by line so that single tick lines can be changed or inserted and the
    // whole joined again for another flight.
    std::vector<std::string> zeilen;
    std::istringstream ein(par);
    for (std::string z; std::getline(ein, z);)
        zeilen.push_back(z);
    const auto text = [](const std::vector<std::string>& z) {
        std::string t;
        for (const std::string& zeile : z)
            t += zeile + "\n";
        return t;
    };
    // "tick " is five characters long, and stoll stops at the space behind the number: "tick 12 -"
    // gives 12. Call it for tick lines only; other text makes stoll throw.
    const auto takteVon = [](const std::string& z) { return std::stoll(z.substr(5)); };
    // Replaces the number and keeps the rest of the line from the space on: "tick 12 -" with 13
    // becomes "tick 13 -".
    const auto mitTakten = [](const std::string& z, long long n) {
        const std::size_t leer = z.find(' ', 5);
        return "tick " + std::to_string(n) + (leer == std::string::npos ? "" : z.substr(leer));
    };
    // A key change moved by one tick, from the end back, that still wins.
    std::optional<std::size_t> verschoben;
    // The test i-- > 0 makes the first round use the last line but one, so i + 1 stays in range.
    // Both lines must be tick lines, and the second needs at least 2 ticks so that one is left
    // after the move.
    for (std::size_t i = zeilen.size() - 1; i-- > 0 && !verschoben;) {
        if (!zeilen[i].starts_with("tick ") || !zeilen[i + 1].starts_with("tick ") || takteVon(zeilen[i + 1]) < 2)
            continue;
        std::vector<std::string> neu = zeilen;
        // One tick goes from the later line to the earlier: 10 and 5 become 11 and 4. The sum
        // stays 15, but the keys change one tick later.
        neu[i] = mitTakten(neu[i], takteVon(neu[i]) + 1);
        neu[i + 1] = mitTakten(neu[i + 1], takteVon(neu[i + 1]) - 1);
        // Each candidate is flown from the start, because a shift of one tick can turn a win into
        // a crash. The first that wins replaces zeilen, and everything below works on that
        // disturbed flight.
        if (siegTakte(text(neu))) {
            verschoben = i;
            zeilen = neu;
        }
    }
    ASSERT_TRUE(verschoben) << "no key change of the par flight can be moved by a tick";
    // A place where the taxi rests on a pad: a wait there makes the flight just that much longer.
    const auto mitPause = [&](std::size_t vor, std::int64_t pause) {
        // Inserts the wait into a copy, so repeated calls don't add up. zeilen is captured by
        // reference and already holds the disturbed flight here.
        std::vector<std::string> neu = zeilen;
        neu.insert(neu.begin() + static_cast<std::ptrdiff_t>(vor), "tick " + std::to_string(pause) + " -");
        return siegTakte(text(neu));
    };
    // Has a value, since the same text won in the search above; that is why it is dereferenced
    // below without a check.
    const std::optional<std::int64_t> gestoert = siegTakte(text(zeilen));
    std::optional<std::size_t> rast;
    // A wait of 10 ticks has to make the flight exactly 10 ticks longer. Anywhere but at rest the
    // taxi would move on during the wait and the flight would change; if it then no longer wins,
    // the nullopt compares unequal to the number.
    for (std::size_t i = 0; i < zeilen.size() && !rast; ++i)
        if (zeilen[i].starts_with("tick ") && mitPause(i, 10) == *gestoert + 10)
            rast = i;
    ASSERT_TRUE(rast) << "the taxi never rests";
    struct Pause {
        std::int64_t takte;
        Medaille medaille;
    };
    // The second pause ends on the last tick that still earns Gold, whatever the moved key change
    // cost. With a par of 1000 and a disturbed flight of 1003 it is 600 - 3 = 597, so the win
    // comes at 1600. The others land near 1.5, 2 and 3 times the par, well inside their medals.
    const std::int64_t p = *parTakte;
    for (const Pause& pause : {Pause{p / 2, Medaille::Gold}, Pause{p * 3 / 5 - (*gestoert - p), Medaille::Gold},
                               Pause{p, Medaille::Silber}, Pause{p * 2, Medaille::Bronze}}) {
        const std::optional<std::int64_t> sieg = mitPause(*rast, pause.takte);
        ASSERT_TRUE(sieg) << pause.takte;
        EXPECT_EQ(medailleFuer(sieg, parTakte), pause.medaille) << *sieg << " against " << p;
    }

    struct Fall {
        const char* level;
        Medaille medaille;
    };
    // The factors are win time divided by par time, both flown anew here. A change to the game's
    // rules or to one of these scripts can move a row across a limit.
    const Fall faelle[] = {
        {"16-slalom", Medaille::Gold}, // 1.16 x par
        {"12-bruecken", Medaille::Gold}, // 1.52 x par
        {"17-fabrik", Medaille::Gold}, // 1.57 x par, the slowest clean one
        {"04-stapel", Medaille::Bronze}, // 2.90 x par
        {"01-weite", Medaille::Bronze}, // 5.71 x par
    };
    for (const Fall& f : faelle) {
        const std::string name = f.level;
        const std::optional<std::int64_t> sieg = siegTakte(liesDatei(LevelOrdner / (name + "-sieg.txt")));
        const std::optional<std::int64_t> p = siegTakte(liesDatei(LevelOrdner / (name + "-par.txt")));
        ASSERT_TRUE(sieg && p) << name;
        EXPECT_EQ(medailleFuer(sieg, p), f.medaille) << name << ": " << *sieg << " against " << *p;
    }
}

// ---------------------------------------------------------------------------
// The playing order

TEST(Reihenfolge, OrdnerNachKampagneDannNachName)
{
    TempOrdner ordner("reihenfolge");
    // Just the first four are levels. b.QV shows that the ending's case doesn't matter; the hidden
    // file, the picture and the script must be left out.
    for (const char* name : {"a.qv", "b.QV", "c.qv", "d.qv", ".versteckt.qv", "bild.jpg", "e-sieg.txt"})
        ordner.schreibe(name, level(""));
    // A folder with a level's ending must not be taken for a level.
    fs::create_directory(ordner.pfad() / "ordner.qv");
    // Entries name levels without their ending, and a semicolon starts a comment. c and b come
    // first as listed, fehlt has no file and adds nothing, and a and d follow by name.
    ordner.schreibe("kampagne.txt", "c\nfehlt\nb ; zwei\n../a\n");
    std::vector<std::string> namen;
    for (const fs::path& p : levelsInOrdner(ordner.pfad()))
        namen.push_back(p.filename().string());
    EXPECT_EQ(namen, (std::vector<std::string>{"c.qv", "b.QV", "a.qv", "d.qv"}));

    fs::remove(ordner.pfad() / "kampagne.txt");
    // A folder under that name exists but can't be read as a text file, so the order falls back to
    // names alone.
    fs::create_directory(ordner.pfad() / "kampagne.txt");
    namen.clear();
    for (const fs::path& p : levelsInOrdner(ordner.pfad()))
        namen.push_back(p.filename().string());
    EXPECT_EQ(namen, (std::vector<std::string>{"a.qv", "b.QV", "c.qv", "d.qv"})) << "an order that can't be read";
    EXPECT_TRUE(levelsInOrdner(ordner.pfad() / "fehlt").empty());
}

// ---------------------------------------------------------------------------
// The levels by chapter

class LevelwahlTest : public ::testing::Test {
protected:
    // Runs afresh for each test, so a test may add, break or open levels without touching the next
    // one.
    LevelwahlTest()
    {
        orte.mitgeliefert = ordner.pfad() / "spiel";
        orte.eigene = ordner.pfad() / "daten" / "levels";
        orte.geoeffnete = ordner.pfad() / "daten" / "geoeffnet.txt";
        schreibe(orte.mitgeliefert / "01-a.qv", level("Anfang", "Anflug"));
        schreibe(orte.mitgeliefert / "02-b.qv", level("Mitte", "Stadt"));
        // Belongs to the first chapter although its file name comes after 02-b, so chapters have
        // to be gathered by name and not by neighbouring files.
        schreibe(orte.mitgeliefert / "03-c.qv", level("Zweites im Anflug", "Anflug"));
        schreibe(orte.mitgeliefert / "04-d.qv", level("Ende", "Meisterstück"));
        // Has no [Info] and no line in kampagne.txt, so it ends up last, in a campaign chapter
        // with an empty name.
        schreibe(orte.mitgeliefert / "99-ohne.qv", level(""));
        schreibe(orte.mitgeliefert / "kampagne.txt", "; Reihenfolge\n01-a\n03-c\n02-b\n04-d\n");
        schreibe(orte.eigene / "mein.qv", level("Mein Level"));
        schreibe(orte.eigene / "ohne-name.qv", level(""));
        schreibe(orte.eigene / "paket" / "p2.qv", level("P zwei"));
        schreibe(orte.eigene / "paket" / "p1.qv", level("P eins"));
        // Two folders below eigene, one deeper than a pack's levels are looked for.
        schreibe(orte.eigene / "paket" / "tiefer" / "x.qv", level("zu tief"));
        // A folder without levels must not become an empty pack.
        schreibe(orte.eigene / "leer" / "nichts.txt", "");
        // Outside both level folders: it appears only once it has been opened.
        schreibe(ordner.pfad() / "woanders" / "fremd.qv", level("Fremd"));
    }

    TempOrdner ordner{"levelwahl"};
    Orte orte;
};

TEST_F(LevelwahlTest, KapitelNamenUndReihenfolge)
{
    // Must be filled before listeLevels runs, as the two share nothing but the file. merke returns
    // the reason for a failure, so an empty result means success.
    GeoeffneteLevels geoeffnete(orte.geoeffnete);
    ASSERT_FALSE(geoeffnete.merke(orte.mitgeliefert / "01-a.qv")) << "a shipped level is listed anyway";
    // There is no such file. Remembering it succeeds, but the list must leave it out.
    ASSERT_FALSE(geoeffnete.merke(ordner.pfad() / "weg.qv"));
    ASSERT_FALSE(geoeffnete.merke(ordner.pfad() / "woanders" / "fremd.qv"));

    const Levelwahl wahl = listeLevels(orte);
    // An assertion, because the checks below index the chapters. The six are three named campaign
    // chapters, the unnamed one, the pack and the player's own; their levels add up to 2 + 1 + 1 +
    // 1 + 2 + 3 = 10.
    ASSERT_EQ(wahl.kapitel.size(), 6u);
    const auto kapitel = [&](std::size_t i) { return std::pair(wahl.kapitel[i].art, wahl.kapitel[i].name); };
    EXPECT_EQ(kapitel(0), std::pair(Kapitelart::Kampagne, std::string("Anflug")));
    EXPECT_EQ(kapitel(1), std::pair(Kapitelart::Kampagne, std::string("Stadt")));
    EXPECT_EQ(kapitel(2), std::pair(Kapitelart::Kampagne, std::string("Meisterstück")));
    EXPECT_EQ(kapitel(3), std::pair(Kapitelart::Kampagne, std::string()));
    EXPECT_EQ(kapitel(4), std::pair(Kapitelart::Paket, std::string("paket")));
    EXPECT_EQ(kapitel(5), std::pair(Kapitelart::Eigene, std::string()));
    EXPECT_EQ(namenIn(wahl.kapitel[0]), (std::vector<std::string>{"Anfang", "Zweites im Anflug"}));
    EXPECT_EQ(namenIn(wahl.kapitel[3]), (std::vector<std::string>{"99-ohne"})) << "no [Info]: the file's name";
    EXPECT_EQ(namenIn(wahl.kapitel[4]), (std::vector<std::string>{"P eins", "P zwei"}));
    EXPECT_EQ(namenIn(wahl.kapitel[5]), (std::vector<std::string>{"Mein Level", "ohne-name", "Fremd"}))
        << "the folder's levels, then those opened once whose files are still there";
    EXPECT_EQ(wahl.anzahl(), 10u) << "the shipped level that was also opened is listed once";

    // The detour through ".." must lead to the same entry, so paths can't be compared as plain
    // text.
    const Level* fremd = wahl.finde(ordner.pfad() / "woanders" / ".." / "woanders" / "fremd.qv");
    ASSERT_TRUE(fremd);
    EXPECT_EQ(fremd->herkunft, Herkunft::Geoeffnet);
    EXPECT_EQ(fremd->sha256, rekorde::sha256VonDatei(fremd->pfad.string()));
    // Compares addresses: the search by SHA-256 returns the very entry in wahl, not a copy. Such
    // pointers hold only while wahl lives and its lists don't change.
    EXPECT_EQ(wahl.findeSha(fremd->sha256), fremd);
    EXPECT_FALSE(wahl.findeSha(""));
    // Reaches the shipped folder under a second name. finde has to follow the link to recognise
    // the level.
    fs::create_directory_symlink(orte.mitgeliefert, ordner.pfad() / "verweis");
    EXPECT_EQ(wahl.finde(ordner.pfad() / "verweis" / "02-b.qv"), &wahl.kapitel[1].levels[0]);
    EXPECT_FALSE(wahl.finde(ordner.pfad() / "fehlt.qv"));
}

TEST_F(LevelwahlTest, NaechstesLevel)
{
    const Levelwahl wahl = listeLevels(orte);
    // Turns "no next level" into "-", which no level here is called, so each case is one
    // comparison of strings.
    const auto naechstes = [&](const fs::path& p) -> std::string {
        const Level* l = wahl.naechstes(p);
        return l ? l->name : "-";
    };
    EXPECT_EQ(naechstes(orte.mitgeliefert / "01-a.qv"), "Zweites im Anflug");
    EXPECT_EQ(naechstes(orte.mitgeliefert / "03-c.qv"), "Mitte") << "on into the next chapter";
    EXPECT_EQ(naechstes(orte.mitgeliefert / "04-d.qv"), "99-ohne");
    EXPECT_EQ(naechstes(orte.mitgeliefert / "99-ohne.qv"), "-") << "the campaign ends; no pack follows it";
    // A pack is a run of its own: its last level has no successor, although the player's own
    // levels are listed after it.
    EXPECT_EQ(naechstes(orte.eigene / "paket" / "p1.qv"), "P zwei");
    EXPECT_EQ(naechstes(orte.eigene / "paket" / "p2.qv"), "-");
    EXPECT_EQ(naechstes(orte.eigene / "mein.qv"), "ohne-name");
    // Nothing is opened in this test, so the level is unknown to wahl and has no successor.
    EXPECT_EQ(naechstes(ordner.pfad() / "woanders" / "fremd.qv"), "-") << "not listed";
}

TEST_F(LevelwahlTest, FehlendeUndKaputteOrte)
{
    Orte leer;
    leer.mitgeliefert = ordner.pfad() / "fehlt";
    const Levelwahl nichts = listeLevels(leer);
    ASSERT_EQ(nichts.kapitel.size(), 1u) << "only the player's own chapter, empty";
    EXPECT_TRUE(nichts.kapitel[0].levels.empty());

    // A level file that is a FIFO, a broken link, a binary file and a geoeffnet file of garbage.
    ASSERT_EQ(::mkfifo((orte.eigene / "rohr.qv").c_str(), 0600), 0);
    // Its target doesn't exist, so the directory lists a name that can't be opened. Like the FIFO,
    // whose opening for reading could wait forever for a writer, it must yield no entry.
    fs::create_symlink(ordner.pfad() / "nirgends.qv", orte.eigene / "kaputt.qv");
    // The length is given because the text starts with a NUL, at which a plain C string would end.
    // In the name, the invalid byte 0xFF becomes U+FFFD and the control character 0x01 a space, as
    // the expected list shows.
    schreibe(orte.eigene / "binaer.qv", std::string("\0\xff\xfe\n[Info]\nName=\xff\x01x\n", 20));
    // 300000 NUL bytes ahead of a path line. Reading this must neither fail nor bring in a level.
    schreibe(orte.geoeffnete, std::string(300000, '\0') + "\n/x\n");
    const Levelwahl wahl = listeLevels(orte);
    // The player's own chapter comes last, so back() finds it however many chapters stand before
    // it.
    const Kapitel& eigene = wahl.kapitel.back();
    EXPECT_EQ(namenIn(eigene), (std::vector<std::string>{"\xEF\xBF\xBD x", "Mein Level", "ohne-name"}));
}

TEST_F(LevelwahlTest, IstFremd)
{
    // The level folders and the packs directly below eigene count as known places; this needs no
    // listing of the levels first.
    EXPECT_FALSE(istFremd(orte, orte.mitgeliefert / "01-a.qv"));
    EXPECT_FALSE(istFremd(orte, orte.eigene / "mein.qv"));
    EXPECT_FALSE(istFremd(orte, orte.eigene / "paket" / "p1.qv"));
    EXPECT_TRUE(istFremd(orte, orte.eigene / "paket" / "tiefer" / "x.qv")) << "deeper than the chooser looks";
    EXPECT_TRUE(istFremd(orte, ordner.pfad() / "woanders" / "fremd.qv"));
}

// ---------------------------------------------------------------------------
// Bests, par flights and medals

// Two real levels with their winning scripts as par flights, in a folder of their own.
class ErgebnisTest : public ::testing::Test {
protected:
    ErgebnisTest()
    {
        orte.mitgeliefert = ordner.pfad() / "spiel";
        fs::create_directories(orte.mitgeliefert);
        for (const char* name : {"01-weite.qv", "01-weite.jpg", "02-stadt.qv", "02-stadt.jpg"})
            fs::copy_file(LevelOrdner / name, orte.mitgeliefert / name);
        // The winning scripts serve as par files, so the expected par is simply the length of a
        // script known to win.
        fs::copy_file(LevelOrdner / "01-weite-sieg.txt", orte.mitgeliefert / "01-weite-par.txt");
        fs::copy_file(LevelOrdner / "02-stadt-sieg.txt", orte.mitgeliefert / "02-stadt-par.txt");
    }

    // The ticks from "start" to the end of a script, as its tick lines count them.
    static std::int64_t takteIn(const fs::path& skript)
    {
        // Adds up the numbers of the tick lines: "tick 3 -" and "tick 4 -" give 7. This equals the
        // flight's time only if the win comes on the script's last tick, which holds for the
        // scripts used here.
        std::istringstream ein(liesDatei(skript));
        std::int64_t summe = 0;
        for (std::string zeile; std::getline(ein, zeile);)
            if (zeile.starts_with("tick "))
                summe += std::stoll(zeile.substr(5));
        return summe;
    }

    static rekorde::Bestleistung best(const std::string& sha, std::int32_t geld, std::int64_t takte, bool meistesGeld,
                                      bool schnellster)
    {
        // Fills just the fields set here; the rest of the record keeps its defaults.
        rekorde::Bestleistung b;
        b.eintrag.kopf.sha256 = sha;
        b.eintrag.kopf.ergebnis = {rekorde::Ausgang::Gewonnen, geld, takte};
        b.meistesGeld = meistesGeld;
        b.schnellsterSieg = schnellster;
        return b;
    }

    TempOrdner ordner{"ergebnis"};
    Orte orte;
    // Initialised from ordner, which therefore has to be declared before it. The folder is not
    // created here, so a test can check whether the par book made it.
    fs::path parOrdner = ordner.pfad() / "par";
};

TEST_F(ErgebnisTest, BesteParUndMedaillen)
{
    const std::int64_t par1 = takteIn(orte.mitgeliefert / "01-weite-par.txt");
    const std::int64_t par2 = takteIn(orte.mitgeliefert / "02-stadt-par.txt");
    const std::string sha1 = *rekorde::sha256VonDatei((orte.mitgeliefert / "01-weite.qv").string());
    const std::string sha2 = *rekorde::sha256VonDatei((orte.mitgeliefert / "02-stadt.qv").string());
    // The two records of the first level come from different flights, so its best values have to
    // be merged: 30 Geld from one, par1 - 1 ticks from the other. The third lies one tick past the
    // Silber limit: a par of 1001 would give 2502 + 1.
    const std::vector<rekorde::Bestleistung> beste{
        best(sha1, 30, par1 + 5, true, false), // the most Geld, slower
        best(sha1, 20, par1 - 1, false, true), // the fastest: faster than the autopilot
        best(sha2, 25, par2 * 5 / 2 + 1, true, true),
        best(std::string(64, 'a'), 99, 1, true, true), // a level not listed
    };
    Parbuch par(parOrdner);
    // Assembling the list looks up pars in the book, which is still empty, and flies nothing. With
    // a win but no par the medal can only be Bronze.
    Levelwahl wahl = stelleZusammen(orte, beste, par);
    EXPECT_FALSE(wahl.finde(orte.mitgeliefert / "01-weite.qv")->parTakte) << "no flight played yet";
    EXPECT_EQ(wahl.finde(orte.mitgeliefert / "01-weite.qv")->medaille, Medaille::Bronze);
    // Flies the par files beside the levels, stores those that win in the book and works out the
    // medals again.
    ergaenzeParAusDateien(wahl, par);
    const Level& weite = *wahl.finde(orte.mitgeliefert / "01-weite.qv");
    const Level& stadt = *wahl.finde(orte.mitgeliefert / "02-stadt.qv");
    EXPECT_EQ(weite.parTakte, par1);
    EXPECT_EQ(weite.beste, (Bestwerte{30, par1 - 1}));
    EXPECT_EQ(weite.medaille, Medaille::Autopilot);
    EXPECT_EQ(stadt.parTakte, par2);
    EXPECT_EQ(stadt.medaille, Medaille::Bronze);
    // Two levels, both won, one with Bronze and one with Autopilot.
    EXPECT_EQ(fortschrittVon(wahl.kapitel[0]), (Fortschritt{2, 2, 1, 0, 0, 1}));

    // The par book keeps them: known without the files beside the levels, as a script that wins.
    EXPECT_EQ(dateienIn(parOrdner), (std::set<std::string>{sha1 + ".txt", sha2 + ".txt"}));
    fs::remove(orte.mitgeliefert / "01-weite-par.txt");
    // A new book knows nothing but what is in the folder, and the par file beside the level is
    // gone, so the time can come from nowhere else.
    Parbuch wieder(parOrdner);
    EXPECT_EQ(wieder.takte(sha1), par1);
    const std::optional<std::string> skript = wieder.skript(sha1);
    ASSERT_TRUE(skript);
    const std::optional<rekorde::Kopf> kopf = rekorde::leseKopf(*skript);
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->sha256, sha1);
    EXPECT_TRUE(kopf->geprueft);

    // An edited level is another level: no best, no par (its par file no longer wins on it).
    schreibe(orte.mitgeliefert / "02-stadt.qv", liesDatei(orte.mitgeliefert / "02-stadt.qv") + "\n; edited\n");
    // The added line is a comment: the SHA-256 changes, the flying doesn't. The stored par and the
    // bests belong to the old SHA-256, so the bests are lost, while the par is found again by
    // flying the file beside the level.
    Parbuch dritte(parOrdner);
    Levelwahl neu = stelleZusammen(orte, beste, dritte);
    ergaenzeParAusDateien(neu, dritte);
    const Level& geaendert = *neu.finde(orte.mitgeliefert / "02-stadt.qv");
    EXPECT_FALSE(geaendert.beste);
    EXPECT_EQ(geaendert.medaille, Medaille::Keine);
    EXPECT_EQ(geaendert.parTakte, par2) << "the par script still flies the same pads and obstacles";
}

TEST_F(ErgebnisTest, ParNurWennErGewinnt)
{
    const std::string sha1 = *rekorde::sha256VonDatei((orte.mitgeliefert / "01-weite.qv").string());
    const std::string sieg = liesDatei(orte.mitgeliefert / "01-weite-par.txt");
    struct Fall {
        const char* was;
        std::string skript;
        std::string sha;
    };
    // One row for each way to be refused. The last would lead out of the par folder if the text
    // were used as a file name.
    const Fall faelle[] = {
        {"cut short", sieg.substr(0, sieg.size() / 2), sha1},
        {"another level's flight", liesDatei(orte.mitgeliefert / "02-stadt-par.txt"), sha1},
        {"not a script", "tick x\n", sha1},
        {"no level to fly on", sieg, ""},
        {"not a SHA-256", sieg, "../" + sha1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const Parpruefung p = pruefePar(f.skript, orte.mitgeliefert, f.sha);
        EXPECT_FALSE(p.flug);
        EXPECT_FALSE(p.fehler.empty());
    }
    // copy_file throws when the target exists unless told to overwrite it.
    fs::copy_file(orte.mitgeliefert / "02-stadt-par.txt", orte.mitgeliefert / "01-weite-par.txt",
                  fs::copy_options::overwrite_existing);
    Parbuch falsch(parOrdner);
    EXPECT_FALSE(falsch.takteMitDatei(orte.mitgeliefert / "01-weite.qv", sha1));
    EXPECT_FALSE(fs::exists(parOrdner)) << "nothing was written";
    // Puts the right par file back, which the rest of the test needs.
    fs::copy_file(LevelOrdner / "01-weite-sieg.txt", orte.mitgeliefert / "01-weite-par.txt",
                  fs::copy_options::overwrite_existing);

    // A stored file that was tampered with to say it lost, or names another level, is no par.
    Parbuch par(parOrdner);
    ASSERT_TRUE(par.takteMitDatei(orte.mitgeliefert / "01-weite.qv", sha1));
    const fs::path datei = parOrdner / (sha1 + ".txt");
    std::string text = liesDatei(datei);
    // Both words have eight letters, so the rest of the file keeps its place. If "gewonnen" were
    // absent, replace would throw and the test would fail instead of checking an unchanged file.
    text.replace(text.find("gewonnen"), 8, "verloren");
    schreibe(datei, text);
    // A new book has to read the changed file and refuse it, while par still answers from what it
    // took in before.
    EXPECT_FALSE(Parbuch(parOrdner).takte(sha1));
    EXPECT_EQ(par.takte(sha1), takteIn(orte.mitgeliefert / "01-weite-par.txt")) << "known in memory";

    // No par found by the autopilot: remembered in the folder.
    const std::string sha2(64, 'b');
    EXPECT_FALSE(par.ohnePar(sha2));
    EXPECT_FALSE(par.merkeOhnePar(sha2, "no soft landing on pad 5\n"));
    EXPECT_TRUE(Parbuch(parOrdner).ohnePar(sha2));
}

TEST_F(ErgebnisTest, ParbuchBleibtBegrenzt)
{
    fs::create_directories(parOrdner);
    // A day back, so that the par stored later is clearly the newest even though the files get
    // rising times.
    const auto alt = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (std::size_t i = 0; i < Parbuch::Hoechstens + 5; ++i) {
        std::ostringstream sha;
        // setw holds for the next output only and pads the number to the 64 digits of a SHA-256:
        // 26 becomes 62 zeros and "1a". Each file is one second newer than the last, so number 0
        // is the oldest.
        sha << std::hex << std::setw(64) << std::setfill('0') << i;
        const fs::path datei = parOrdner / (sha.str() + ".txt");
        schreibe(datei, "# Quorvel-Flug\n");
        fs::last_write_time(datei, alt + std::chrono::seconds(i));
    }
    // Its name is no SHA-256, so it must be neither counted nor deleted.
    schreibe(parOrdner / "fremd.txt", "not ours");
    const std::string sha1 = *rekorde::sha256VonDatei((orte.mitgeliefert / "01-weite.qv").string());
    Parbuch par(parOrdner);
    // Storing one more makes Hoechstens + 6 par files, so the six oldest have to go.
    ASSERT_TRUE(par.takteMitDatei(orte.mitgeliefert / "01-weite.qv", sha1));
    const std::set<std::string> bleiben = dateienIn(parOrdner);
    EXPECT_EQ(bleiben.size(), Parbuch::Hoechstens + 1) << "the files kept and one that is not ours";
    EXPECT_TRUE(bleiben.contains(sha1 + ".txt"));
    EXPECT_TRUE(bleiben.contains("fremd.txt"));
    EXPECT_FALSE(bleiben.contains(std::string(64, '0') + ".txt")) << "the oldest went";
}

TEST_F(ErgebnisTest, VolleScheibe)
{
    // Declared first and so destroyed last, after the books and streams that use the mount.
    VolleScheibe voll;
    if (!voll.da()) {
        std::cout << "[ SKIPPED  ] " << voll.grund() << "\n";
        GTEST_SKIP() << voll.grund();
    }
    // A par found on a full disk is known as long as the book lives; no temporary file is left.
    Parbuch par(voll.pfad());
    const std::string sha1 = *rekorde::sha256VonDatei((orte.mitgeliefert / "01-weite.qv").string());
    // Flies the script and stores nothing, so it succeeds whatever the state of the full disk.
    Parpruefung p = pruefeParDatei(orte.mitgeliefert / "01-weite.qv", sha1);
    ASSERT_TRUE(p.flug) << p.fehler;
    // Read before the flight is moved into the book.
    const std::int64_t takte = p.flug->kopf.ergebnis.takte;
    const std::optional<std::string> fehler = par.nimmAuf(std::move(*p.flug));
    ASSERT_TRUE(fehler);
    // The system's own reason has to reach the caller. The text is that of ENOSPC in an English or
    // C locale.
    EXPECT_NE(fehler->find("No space"), std::string::npos) << *fehler;
    EXPECT_EQ(par.takte(sha1), takte);
    EXPECT_TRUE(par.skript(sha1));
    EXPECT_EQ(dateienIn(voll.pfad()), (std::set<std::string>{"fuellung"}));

    // The levels opened once: the file stays as it was.
    fs::remove(voll.pfad() / "fuellung");
    // With the filler gone there is room for one successful write, which gives the file a content
    // worth keeping.
    GeoeffneteLevels geoeffnete(voll.pfad() / "geoeffnet.txt");
    ASSERT_FALSE(geoeffnete.merke(orte.mitgeliefert / "01-weite.qv"));
    const std::string vorher = liesDatei(geoeffnete.datei());
    // Fills the space that is left, again flushing each block so that the stream notices the end.
    std::ofstream fuell(voll.pfad() / "fuellung", std::ios::binary);
    for (int i = 0; i < 64 && fuell; ++i)
        fuell << std::string(1024, 'x') << std::flush;
    fuell.close();
    // The write must fail with a reason and leave the old list whole, so the new one can't be
    // written straight over it. The folder is checked afterwards for leftovers.
    EXPECT_TRUE(geoeffnete.merke(orte.mitgeliefert / "02-stadt.qv"));
    EXPECT_EQ(liesDatei(geoeffnete.datei()), vorher);
    EXPECT_EQ(dateienIn(voll.pfad()), (std::set<std::string>{"fuellung", "geoeffnet.txt"}));
}

// ---------------------------------------------------------------------------
// The levels opened once

TEST(Geoeffnete, NeuesteZuerstBegrenztOhneVerschwundene)
{
    TempOrdner ordner("geoeffnet");
    // The folder "unter" doesn't exist yet: reading gives an empty list, and the first merke has
    // to create it.
    GeoeffneteLevels g(ordner.pfad() / "unter" / "geoeffnet.txt");
    EXPECT_TRUE(g.liste().empty());
    std::vector<fs::path> pfade;
    // Three more than the list holds, so numbers 0 to 2 drop out and pfade[3] is the oldest left.
    // The fixed indices below need Hoechstens to be at least 18.
    for (std::size_t i = 0; i < GeoeffneteLevels::Hoechstens + 3; ++i) {
        pfade.push_back(ordner.schreibe("l" + std::to_string(i) + ".qv", "x"));
        ASSERT_FALSE(g.merke(pfade.back()));
    }
    std::vector<fs::path> liste = g.liste();
    ASSERT_EQ(liste.size(), GeoeffneteLevels::Hoechstens);
    EXPECT_EQ(liste.front(), pfade.back());
    EXPECT_EQ(liste.back(), pfade[3]);

    // Opened again: first again, once. A level whose file is gone drops out with the next write.
    fs::remove(pfade[20]);
    // The extra "." must not make a second entry: the path is brought to its plain form before it
    // is compared.
    ASSERT_FALSE(g.merke(ordner.pfad() / "." / pfade[10].filename()));
    liste = g.liste();
    EXPECT_EQ(liste.front(), pfade[10]);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), pfade[10]), 1);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), pfade[20]), 0);

    // Paths the file can't keep are not kept.
    const std::string vorher = liesDatei(g.datei());
    // The list holds one absolute path per line, so a newline would split an entry and a relative
    // path would depend on the working folder. Such a path is passed over without an error, and
    // the file isn't changed.
    for (const fs::path& p : {fs::path("relativ.qv"), fs::path("/a\nb.qv"), fs::path("/ende.qv ")})
        EXPECT_FALSE(g.merke(p));
    EXPECT_EQ(liesDatei(g.datei()), vorher);

    // A folder where the file should be: why, and nothing lost.
    GeoeffneteLevels ordnerStattDatei(ordner.pfad());
    EXPECT_TRUE(ordnerStattDatei.merke(pfade[0]));
}

} // namespace
} // namespace quorvel::test
