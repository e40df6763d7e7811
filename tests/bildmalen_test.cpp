// Painting obstacles into a level's picture: each obstacle covered, nothing else touched, the command line, a full disk.
#include "editor/bildmalen.h"
#include "editor/dateigruppe.h"
#include "editor/leveldokument.h"
#include "editor/malauftrag.h"

#include "bild/bildladen.h"
#include "level/levelleser.h"
#include "testhilfe/kleinesdateisystem.h"
#include "testhilfe/dateiinhalt.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;

using quorvel::test::liesDatei;

// Lists every entry below ordner, folders included, by its path relative to ordner. The set is
// sorted, so two snapshots compare equal whatever order the iterator visits the folder in.
std::set<std::string> alles(const fs::path& ordner)
{
    std::set<std::string> pfade;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        pfade.insert(fs::relative(e.path(), ordner).string());
    return pfade;
}

Bild einfarbig(int breite, int hoehe, std::uint32_t farbe)
{
    // The cast comes before the multiplication, so the pixel count is worked out in size_t. The
    // vector needs round brackets: they mean "this many copies of farbe", where braces would ask
    // for a list of elements.
    return {breite, hoehe, std::vector<std::uint32_t>(static_cast<std::size_t>(breite) * hoehe, farbe)};
}

constexpr std::uint32_t Blau = 0xFF5A8CC8;

// Obstacles of every sort: small and large, at the picture's edges, reaching beyond them,
// overlapping one another, and one turned inside out (it covers nothing and stays unpainted).
constexpr const char* Level = "; Probe\n[Level]\nBitmap=einfarbig.bmp\n[2]\nLeft=20\ntop=451\n[Kollision]\nAnzahl=5\n"
                              "0_l=0\n0_t=460\n0_r=750\n0_b=500\n"
                              "1_l=100\n1_t=200\n1_r=160\n1_b=230\n"
                              "2_l=-50\n2_t=-20\n2_r=40\n2_b=90\n"
                              "3_l=700\n3_t=300\n3_r=900\n3_b=470\n"
                              "4_l=140\n4_t=210\n4_r=200\n4_b=260\n"
                              "5_l=400\n5_t=300\n5_r=380\n5_b=350\n";

// The share of each obstacle's pixels on the picture that changed, and of the pixels outside
// every obstacle that stayed.
struct Vergleich {
    // One entry per obstacle that covers something, in the order of the list; 1.0 means that all
    // its pixels on the picture changed.
    std::vector<double> innen;
    // Counts the other way round from innen: 1.0 means that no pixel outside the obstacles
    // changed.
    double aussen = 0;
};

// Works in two passes: the first counts the changed pixels of each obstacle and marks them in
// drin, the second looks at whatever stayed unmarked. Both pictures must be 750 by 500, as one
// index serves both.
Vergleich vergleiche(const Bild& vorher, const Bild& nachher, const std::vector<Hindernis>& hindernisse)
{
    EXPECT_EQ(nachher.breite, 750);
    EXPECT_EQ(nachher.hoehe, 500);
    std::vector<std::uint8_t> drin(nachher.pixel.size(), 0);
    Vergleich v;
    for (const Hindernis& h : hindernisse) {
        const Rechteck& r = h.rechteck;
        // An empty or inside-out rectangle gets no entry in innen, so innen can be shorter than
        // hindernisse. Its area counts as outside and has to stay unchanged.
        if (r.right <= r.left || r.bottom <= r.top)
            continue;
        int alle = 0, anders = 0;
        // Clips the rectangle to the picture, with right and bottom exclusive. Obstacle 2 of Level
        // runs from -50,-20 to 40,90, which leaves x 0 to 39 and y 0 to 89, so 3600 pixels. At
        // least one pixel must remain, since alle is the divisor below.
        for (int y = std::max(0, r.top); y < std::min(500, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(750, r.right); ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 750 + x;
                ++alle;
                anders += nachher.pixel[i] != vorher.pixel[i];
                // A pixel shared by two obstacles counts in the share of both but is marked once.
                // Obstacles 1 and 4 share the 400 pixels from 140,210 up to 160,230.
                drin[i] = 1;
            }
        v.innen.push_back(static_cast<double>(anders) / alle);
    }
    int alle = 0, gleich = 0;
    for (std::size_t i = 0; i < nachher.pixel.size(); ++i)
        if (!drin[i]) {
            ++alle;
            gleich += nachher.pixel[i] == vorher.pixel[i];
        }
    v.aussen = static_cast<double>(gleich) / alle;
    return v;
}

TEST(Bildmalen, JedesHindernisGemaltDerRestWieVorher)
{
    const LevelDokument dokument{std::string(Level)};
    const Bild vorher = einfarbig(750, 500, Blau);
    for (const Malstilzeile& stil : Malstile) {
        SCOPED_TRACE(stil.wort);
        const Bild nachher = maleHindernisse(malgrund(&vorher), dokument.hindernisse(), stil.stil);
        const Vergleich v = vergleiche(vorher, nachher, dokument.hindernisse());
        // Level has six obstacles; the inside-out one, number 5, has no share.
        ASSERT_EQ(v.innen.size(), 5u);
        for (const double anteil : v.innen)
            EXPECT_GE(anteil, 0.9);
        // Comparing a double exactly works here: with gleich equal to alle the division gives
        // precisely 1.0, and a single changed pixel makes it smaller.
        EXPECT_EQ(v.aussen, 1.0);
        EXPECT_EQ(maleHindernisse(malgrund(&vorher), dokument.hindernisse(), stil.stil).pixel, nachher.pixel)
            << "the same level paints the same picture";
    }
    // Three styles, three different pictures.
    const Bild fels = maleHindernisse(malgrund(&vorher), dokument.hindernisse(), Malstil::Fels);
    EXPECT_NE(maleHindernisse(malgrund(&vorher), dokument.hindernisse(), Malstil::Ziegel).pixel, fels.pixel);
    EXPECT_NE(maleHindernisse(malgrund(&vorher), dokument.hindernisse(), Malstil::Metall).pixel, fels.pixel);

    // A smaller picture stays where the game shows it; the sky fills the rest.
    const Bild klein = einfarbig(300, 200, Blau);
    const Bild grund = malgrund(&klein);
    // Pixels are stored row by row, 750 to a row. This is x 299, y 199, the last pixel of the 300
    // by 200 picture; the next two checks take its neighbours just below and just to the right.
    EXPECT_EQ(grund.pixel[199 * 750 + 299], Blau);
    EXPECT_NE(grund.pixel[200 * 750 + 299], Blau);
    EXPECT_NE(grund.pixel[199 * 750 + 300], Blau);
    EXPECT_EQ(malgrund(nullptr).pixel[400 * 750 + 600], grund.pixel[400 * 750 + 600]) << "the same sky";
}

TEST(Bildmalen, BmpLiestDasSpielWieGemalt)
{
    const test::TempOrdner ordner("bildmalen");
    const Bild bild = neuesLevelbild(LevelDokument::vorlage().hindernisse());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the picture is read back.
    std::ofstream(ordner.pfad() / "neu.bmp", std::ios::binary) << bmpDatei(bild);
    const BildErgebnis gelesen = ladeHintergrundbild((ordner.pfad() / "neu.bmp").string());
    ASSERT_TRUE(gelesen.bild) << gelesen.fehler;
    EXPECT_EQ(gelesen.bild->pixel, bild.pixel);
}

// What the editor printed and how it ended.
struct Lauf {
    int status = -1;
    std::string aus, fehler;
};

// The editor without any display, in ordner; what it prints goes to a folder of its own (ordner may be full).
Lauf editor(const fs::path& ordner, const std::string& argumente)
{
    // Created at the first call and shared by all later ones. The two file names are fixed, so
    // runs must follow one another.
    static const test::TempOrdner ausgaben("ausgaben");
    const fs::path aus = ausgaben.pfad() / "aus", fehler = ausgaben.pfad() / "fehler";
    // The cd lets the tests name levels by their bare file names. Paths are in single quotes and
    // must not contain one themselves; argumente is left unquoted so that the shell splits it into
    // separate words.
    const std::string befehl = "cd '" + ordner.string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + QUORVEL_EDITOR "' " + argumente + " >'" +
        aus.string() + "' 2>'" + fehler.string() + "'";
    const int status = std::system(befehl.c_str());
    // system() returns a wait status, not the exit code, so the code has to be extracted. If the
    // shell did not exit normally the status is -1, which no test expects.
    Lauf lauf{WIFEXITED(status) ? WEXITSTATUS(status) : -1, liesDatei(aus), liesDatei(fehler)};
    // If the cd fails, the redirections are never opened. Files left from an earlier run would
    // then be read as the output of this one.
    fs::remove(aus);
    fs::remove(fehler);
    return lauf;
}

Bild geladen(const fs::path& pfad)
{
    const BildErgebnis b = ladeHintergrundbild(pfad.string());
    // EXPECT instead of ASSERT, because gtest's ASSERT macros return without a value and so need a
    // void function.
    EXPECT_TRUE(b.bild) << pfad << ": " << b.fehler;
    return b.bild ? *b.bild : Bild{};
}

TEST(Bildmalen, BefehlszeileMaltUndSpeichert)
{
    const test::TempOrdner ordner("malen");
    const Bild vorher = einfarbig(750, 500, Blau);
    ordner.schreibe("einfarbig.bmp", bmpDatei(vorher));
    ordner.schreibe("level.qv", Level);

    const Lauf lauf = editor(ordner.pfad(), "--male-hintergrund level.qv");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // Obstacles are numbered from 0 up to and including Anzahl, so Anzahl=5 gives six. The
    // inside-out one is part of this count, though vergleiche leaves it out.
    EXPECT_EQ(lauf.aus, "6 obstacles painted into einfarbig.bmp\n");
    EXPECT_EQ(liesDatei(ordner.pfad() / "level.qv"), Level) << "the picture it names is painted in place";
    const Vergleich v = vergleiche(vorher, geladen(ordner.pfad() / "einfarbig.bmp"),
                                   LevelDokument(std::string(Level)).hindernisse());
    // The index matches the obstacle's number only because the one skipped by vergleiche is the
    // last.
    for (std::size_t i = 0; i < v.innen.size(); ++i)
        EXPECT_GE(v.innen[i], 0.9) << "obstacle " << i;
    // Looser than the exact 1.0 asked of maleHindernisse above. The obstacles cover 46000 of the
    // 375000 pixels, so up to 16450 of the remaining 329000 may differ.
    EXPECT_GE(v.aussen, 0.95);
    std::printf("painted: inside the obstacles at least %.1f %% changed, outside %.1f %% unchanged\n",
                100 * *std::min_element(v.innen.begin(), v.innen.end()), 100 * v.aussen);

    // A level without a picture gets one beside it, and its Bitmap names it; a JPEG stays as it is.
    const struct {
        const char* bitmap;
        const char* bild;
    } faelle[] = {{"", "ohne.bmp"}, {"Bitmap=foto.jpg\n", "ohne.bmp"}, {"Bitmap=../fremd.bmp\n", "ohne.bmp"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bitmap);
        // Without this, a picture made by an earlier case could pass for the one this case has to
        // create.
        fs::remove(ordner.pfad() / "ohne.bmp");
        ordner.schreibe("foto.jpg", "kein JPEG, nie gelesen");
        const std::string text = std::string("[Level]\n") + f.bitmap +
            "[Kollision]\nAnzahl=0\n0_l=10\n0_t=10\n0_r=50\n0_b=50\n";
        ordner.schreibe("ohne.qv", text);
        const Lauf l = editor(ordner.pfad(), "--male-hintergrund ohne.qv --stil ziegel");
        if (std::string(f.bitmap) == "Bitmap=foto.jpg\n") {
            EXPECT_EQ(l.status, 1) << "a picture that does not load is not painted over";
            EXPECT_NE(l.fehler.find("does not load"), std::string::npos) << l.fehler;
            EXPECT_EQ(liesDatei(ordner.pfad() / "ohne.qv"), text);
            continue;
        }
        ASSERT_EQ(l.status, 0) << l.fehler;
        // In the third case the Bitmap pointed out of the level's folder; afterwards it must name
        // the new picture beside the level.
        EXPECT_EQ(leseLevelInhalt(liesDatei(ordner.pfad() / "ohne.qv")).bitmap, f.bild);
        EXPECT_EQ(geladen(ordner.pfad() / f.bild).breite, 750);
    }
    EXPECT_EQ(liesDatei(ordner.pfad() / "foto.jpg"), "kein JPEG, nie gelesen");

    // The command line's errors.
    const std::pair<const char*, int> falsch[] = {
        {"--male-hintergrund fehlt.qv", 1},
        {"--male-hintergrund", 2},
        {"--male-hintergrund level.qv --stil holz", 2},
        {"--male-hintergrund level.qv ohne.qv", 2},
        {"--stil fels level.qv", 2},
        {"--unbekannt", 2},
    };
    // Status 1 stands for a level that can't be processed, here a missing file, and 2 for a
    // command line that makes no sense. The level.qv and ohne.qv named here exist by now, so only
    // the arguments are at fault.
    for (const auto& [argumente, status] : falsch) {
        const Lauf l = editor(ordner.pfad(), argumente);
        EXPECT_EQ(l.status, status) << argumente << ": " << l.fehler;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the program's name.
        EXPECT_EQ(l.fehler.rfind("quorvel-editor: ", 0), 0u) << argumente << ": " << l.fehler;
        EXPECT_TRUE(l.aus.empty());
    }
    for (const char* antwort : {"--help", "--version"}) {
        const Lauf l = editor(ordner.pfad(), antwort);
        EXPECT_EQ(l.status, 0) << antwort;
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
        EXPECT_NE(l.aus.find("quorvel-editor"), std::string::npos) << l.aus;
    }
}

TEST(Bildmalen, VollePlatteLaesstLevelUndBildWieSieWaren)
{
    const test::KleinesDateisystem platte(1300);
    // Where the small file system can't be set up the test is skipped with the reason, not failed.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund();
    const fs::path& ordner = platte.pfad();
    std::ofstream(ordner / "einfarbig.bmp", std::ios::binary) << bmpDatei(einfarbig(750, 500, Blau));
    std::ofstream(ordner / "level.qv", std::ios::binary) << Level;
    std::ofstream(ordner / "ohne.qv", std::ios::binary) << "[Kollision]\nAnzahl=0\n0_r=40\n0_b=40\n";
    // The disk is filled only after the three files are written, as they need the room, and before
    // the snapshot, so that whatever filling adds is part of it.
    platte.fuelle();
    const std::set<std::string> vorher = alles(ordner);
    const std::string bild = liesDatei(ordner / "einfarbig.bmp");
    // The two levels take different ways: level.qv has its existing picture painted in place,
    // while ohne.qv names none and would need a new file as well as a changed level.
    for (const char* level : {"level.qv", "ohne.qv"}) {
        const Lauf lauf = editor(ordner, std::string("--male-hintergrund ") + level);
        EXPECT_EQ(lauf.status, 1) << level;
        // This is the system's own text for ENOSPC, so the check relies on messages in English.
        EXPECT_NE(lauf.fehler.find("No space left on device"), std::string::npos) << lauf.fehler;
    }
    EXPECT_EQ(liesDatei(ordner / "level.qv"), Level);
    EXPECT_EQ(liesDatei(ordner / "ohne.qv"), "[Kollision]\nAnzahl=0\n0_r=40\n0_b=40\n");
    EXPECT_EQ(liesDatei(ordner / "einfarbig.bmp"), bild);
    EXPECT_EQ(alles(ordner), vorher) << "no temporary file left behind";
}

// Two files written as one: when the second can't be renamed into place, the first is as it was.
TEST(Dateigruppe, AllesOderNichts)
{
    const test::TempOrdner ordner("gruppe");
    ordner.schreibe("a.txt", "alt");
    fs::create_directory(ordner.pfad() / "b.txt"); // a folder: no file can be renamed over it
    // The file that fails stands in the middle: a.txt shows that an earlier file keeps its old
    // content, c.txt that a later one does not appear.
    const auto fehler = schreibeAlleOderKeine(
        {{ordner.pfad() / "a.txt", "neu"}, {ordner.pfad() / "b.txt", "neu"}, {ordner.pfad() / "c.txt", "neu"}});
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->schritt, Gruppenfehler::Schritt::Umbenennen);
    EXPECT_EQ(fehler->pfad, ordner.pfad() / "b.txt");
    EXPECT_NE(fehler->text().find("b.txt"), std::string::npos) << fehler->text();
    EXPECT_EQ(liesDatei(ordner.pfad() / "a.txt"), "alt");
    // alles lists folders too, so b.txt belongs here. Any c.txt or leftover temporary file would
    // make the sets differ.
    EXPECT_EQ(alles(ordner.pfad()), (std::set<std::string>{"a.txt", "b.txt"}));

    fs::remove(ordner.pfad() / "b.txt");
    // An empty result means success. This time a.txt is replaced and b.txt is new, so both kinds
    // are covered in one group.
    EXPECT_FALSE(schreibeAlleOderKeine({{ordner.pfad() / "a.txt", "neu"}, {ordner.pfad() / "b.txt", "neu"}}));
    EXPECT_EQ(liesDatei(ordner.pfad() / "a.txt"), "neu");
    EXPECT_EQ(liesDatei(ordner.pfad() / "b.txt"), "neu");
    EXPECT_EQ(alles(ordner.pfad()), (std::set<std::string>{"a.txt", "b.txt"}));
}

// The files written as one keep the permissions of those they replace (a level of 0644 stays
// 0644, one of 0640 stays 0640); a new one gets 0666 less the umask, as any file the editor makes.
TEST(Dateigruppe, BehaeltDieRechte)
{
    const test::TempOrdner ordner("gruppenrechte");
    ordner.schreibe("level.qv", "alt");
    ordner.schreibe("bild.bmp", "alt");
    fs::permissions(ordner.pfad() / "level.qv", fs::perms(0644));
    fs::permissions(ordner.pfad() / "bild.bmp", fs::perms(0640));
    // The umask belongs to the whole process, so the old one is kept to be put back. With 022 a
    // new file gets 0666 less 022, which is 0644, whatever umask the tests were started with.
    const mode_t maske = ::umask(022);
    ASSERT_FALSE(schreibeAlleOderKeine({{ordner.pfad() / "level.qv", "neu"},
                                        {ordner.pfad() / "bild.bmp", "neu"},
                                        {ordner.pfad() / "neu.bmp", "neu"}}));
    ::umask(maske);
    EXPECT_EQ(fs::status(ordner.pfad() / "level.qv").permissions(), fs::perms(0644));
    // The telling case: a file created afresh under this umask would have 0644, so 0640 shows that
    // the rights were carried over.
    EXPECT_EQ(fs::status(ordner.pfad() / "bild.bmp").permissions(), fs::perms(0640));
    EXPECT_EQ(fs::status(ordner.pfad() / "neu.bmp").permissions(), fs::perms(0644));
    EXPECT_EQ(liesDatei(ordner.pfad() / "level.qv"), "neu");
}

} // namespace
} // namespace quorvel::editor
