// The editor's problem list: one small level per problem, its edges, the picture, and the shipped levels free of problems.
#include "editor/bildmalen.h"
#include "editor/hintergrund.h"
#include "editor/leveldokument.h"
#include "editor/probleme.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <tuple>

namespace quorvel::editor {
namespace {

using Art = Problem::Art;
// (art, pad, obstacle) of a problem; -1 for no obstacle.
using Kurz = std::tuple<Art, int, std::int32_t>;

// Reduces each problem to the triple the tables below spell out, keeping the list's order, so a
// comparison also checks the order in which findeProbleme reports. Sentence and area are dropped;
// tests that need them read the Problem itself.
std::vector<Kurz> kurz(const std::vector<Problem>& liste)
{
    std::vector<Kurz> k;
    for (const Problem& p : liste)
        k.emplace_back(p.art, p.pad, p.hindernis.value_or(-1));
    return k;
}

// Raises anzahl first and gives the new obstacle that number, because an obstacle counts only
// while its number is not above anzahl. The template's ground is number 0 with anzahl 0, so the
// first obstacle added here is reported as 1.
void mitHindernis(LevelInhalt& l, Rechteck r)
{
    l.anzahl += 1;
    l.hindernisse.push_back({l.anzahl, r});
}

// Pads are numbered from 2, so pad 2 lies at index 0 and pad 9 at index 7. An n below 2 would wrap
// to a huge index.
void setzePad(LevelInhalt& l, int n, Punkt p) { l.pads[static_cast<std::size_t>(n - 2)] = p; }

// One row of the table: aendere turns a fresh template into the level under test, and erwartet is
// the complete list of problems, so an extra report fails as well as a missing one.
struct Fall {
    const char* name;
    std::function<void(LevelInhalt&)> aendere;
    std::vector<Kurz> erwartet;
};

// The template: ground at y 460, pads 2 to 9 standing on it at Left 20, 110, ..., 650.
TEST(Probleme, einLevelJeProblem)
{
    // The extreme coordinates for the last row, where adding a pad's width to Left no longer fits
    // into 32 bits.
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    const std::vector<Fall> faelle{
        {"die Vorlage", [](LevelInhalt&) {}, {}},
        {"Hindernis über dem Start", [](LevelInhalt& l) { mitHindernis(l, {370, 0, 380, 10}); }, {{Art::StartVerdeckt, 0, 1}}},
        {"Start nur an der Kante berührt",
         [](LevelInhalt& l) {
             // Three obstacles that meet the start area at x 363, y 19 and x 388 without entering
             // it: rectangles that share only an edge do not overlap.
             mitHindernis(l, {340, 0, 363, 30});
             mitHindernis(l, {363, 19, 400, 30});
             mitHindernis(l, {388, 0, 400, 19});
         },
         {}},
        {"Pad steckt im Hindernis", [](LevelInhalt& l) { mitHindernis(l, {100, 455, 130, 470}); }, {{Art::PadImHindernis, 3, 1}}},
        {"Hindernis über dem Pad", [](LevelInhalt& l) { mitHindernis(l, {130, 420, 140, 440}); }, {{Art::KeinPlatzUeberPad, 3, 1}}},
        {"Hindernis knapp neben Pad und Landeraum", [](LevelInhalt& l) { mitHindernis(l, {147, 400, 200, 451}); }, {}},
        {"Boden in halber Padhöhe", [](LevelInhalt& l) { l.hindernisse[0].rechteck.top = 455; },
         {{Art::PadImHindernis, 2, 0}, {Art::PadImHindernis, 3, 0}, {Art::PadImHindernis, 4, 0}, {Art::PadImHindernis, 5, 0},
          {Art::PadImHindernis, 6, 0}, {Art::PadImHindernis, 7, 0}, {Art::PadImHindernis, 8, 0}, {Art::PadImHindernis, 9, 0}}},
        {"Pad rechts hinaus", [](LevelInhalt& l) { setzePad(l, 5, {701, 300}); }, {{Art::PadAusserhalb, 5, -1}}},
        {"Pad links hinaus", [](LevelInhalt& l) { setzePad(l, 5, {-1, 300}); }, {{Art::PadAusserhalb, 5, -1}}},
        {"Pad unten hinaus (ohne Boden)", [](LevelInhalt& l) { l.anzahl = -1; setzePad(l, 5, {300, 492}); }, {{Art::PadAusserhalb, 5, -1}}},
        {"Pad genau in der Ecke (ohne Boden)", [](LevelInhalt& l) { l.anzahl = -1; setzePad(l, 5, {700, 491}); }, {}},
        {"kein Platz am oberen Rand", [](LevelInhalt& l) { setzePad(l, 6, {470, 19}); }, {{Art::KeinPlatzUeberPad, 6, -1}}},
        {"gerade genug Platz am oberen Rand", [](LevelInhalt& l) { setzePad(l, 6, {470, 20}); }, {}},
        {"Pads überlappen", [](LevelInhalt& l) { setzePad(l, 3, {60, 451}); }, {{Art::PadsUeberlappen, 2, -1}}},
        {"Pads berühren sich", [](LevelInhalt& l) { setzePad(l, 3, {70, 451}); }, {}},
        {"verkehrtes Hindernis", [](LevelInhalt& l) { mitHindernis(l, {110, 100, 100, 120}); }, {{Art::Verkehrt, 0, 1}}},
        {"Hindernis über Anzahl zählt nicht", [](LevelInhalt& l) { l.hindernisse.push_back({5, {370, 0, 380, 10}}); }, {}},
        {"Anzahl -1: kein Hindernis zählt", [](LevelInhalt& l) {
             // With -1 even obstacle 0 is above the limit. Its rectangle is moved over the start,
             // where the second row's obstacle gives StartVerdeckt, so an empty result shows that
             // it was really left out.
             l.anzahl = -1;
             l.hindernisse[0].rechteck = {370, 0, 380, 10};
         }, {}},
        {"äußerste Werte",
         [](LevelInhalt& l) {
             // Pad 3 lies inside the huge obstacle too, yet only PadAusserhalb is expected for it:
             // a pad outside the field is not reported a second time for the obstacle. Pads 4 to 9
             // are inside the field and get PadImHindernis, without a further entry for missing
             // room above.
             setzePad(l, 2, {Max, Max});
             setzePad(l, 3, {Min, Min});
             mitHindernis(l, {Min, Min, Max, Max});
         },
         {{Art::StartVerdeckt, 0, 1}, {Art::PadAusserhalb, 2, -1}, {Art::PadAusserhalb, 3, -1}, {Art::PadImHindernis, 4, 1}, {Art::PadImHindernis, 5, 1}, {Art::PadImHindernis, 6, 1}, {Art::PadImHindernis, 7, 1},
          {Art::PadImHindernis, 8, 1}, {Art::PadImHindernis, 9, 1}}},
    };
    // Every row starts from its own copy of the template, so no change leaks into the next. The
    // empty picture state adds no problem, which leaves the geometry alone to be judged.
    for (const Fall& f : faelle) {
        LevelInhalt l = LevelDokument::vorlage().inhalt();
        f.aendere(l);
        EXPECT_EQ(kurz(findeProbleme(l, {})), f.erwartet) << f.name;
    }
}

TEST(Probleme, bildFehltOderLaedtNicht)
{
    // The level itself has no problem, so whatever is listed comes from the picture state. Its
    // string is a path for Fehlt and a loader's message for Fehler, and both must reach the
    // sentence the user reads.
    const LevelInhalt l = LevelDokument::vorlage().inhalt();
    const auto fehlt = findeProbleme(l, {BildStand::Art::Fehlt, "/x/bild.jpg"});
    ASSERT_EQ(kurz(fehlt), (std::vector<Kurz>{{Art::BildFehlt, 0, -1}}));
    EXPECT_NE(fehlt[0].text.find("/x/bild.jpg"), std::string::npos);
    const auto fehler = findeProbleme(l, {BildStand::Art::Fehler, "Unknown picture file extension (.gif)"});
    ASSERT_EQ(kurz(fehler), (std::vector<Kurz>{{Art::BildFehler, 0, -1}}));
    EXPECT_NE(fehler[0].text.find("Unknown picture file extension (.gif)"), std::string::npos);
    EXPECT_TRUE(findeProbleme(l, {BildStand::Art::Geladen, ""}).empty());
}

// A problem's sentence is its German pattern filled in once: what an argument holds (a path with
// "%2" in it) is never taken for a place; a place without its argument stays as it is.
TEST(Probleme, satzUndText)
{
    struct Fall {
        const char* muster;
        std::vector<std::string> argumente;
        std::string text;
    };
    const Fall faelle[] = {
        {"Pad %1 und Pad %2 überlappen sich", {"2", "3"}, "Pad 2 und Pad 3 überlappen sich"},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"fehlt: %1", {"/x/%2.bmp"}, "fehlt: /x/%2.bmp"},
        {"%1 und %2", {"eins"}, "eins und %2"},
        {"100 % und %", {}, "100 % und %"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(fuelle(f.muster, f.argumente), f.text) << f.muster;

    // The path contains "%1", the very place it is filled into, so filling in repeatedly would
    // insert the path into itself. Pad 2 is moved out of the field for a second problem, which
    // must follow the one about the picture.
    LevelInhalt l = LevelDokument::vorlage().inhalt();
    l.pads[0] = {-300, -300};
    const auto liste = findeProbleme(l, {BildStand::Art::Fehlt, "/x/%1.bmp"});
    ASSERT_FALSE(liste.empty());
    // The stored text and the pattern with its arguments must give the same German sentence.
    for (const Problem& p : liste)
        EXPECT_EQ(text(p.satz), p.text);
    EXPECT_EQ(liste[0].text, "Hintergrundbild fehlt: /x/%1.bmp ist keine Datei; das Spiel zeigt den Level ohne Bild");
    EXPECT_EQ(liste[1].satz, (Satz{"Pad %1 liegt nicht ganz im Spielfeld", {"2"}}));
}

// What the picture shows: an obstacle over the open sky, and painted rock that is no obstacle.
TEST(Probleme, wasDasBildZeigt)
{
    LevelInhalt l = LevelDokument::vorlage().inhalt();
    const BildStand geladen{BildStand::Art::Geladen, ""};
    // Painted before the next obstacle is added, so the picture shows the ground but not obstacle
    // 1.
    const Bild neu = neuesLevelbild(l.hindernisse);
    EXPECT_TRUE(findeProbleme(l, geladen, &neu).empty()) << "a new level's ground shows";
    mitHindernis(l, {300, 200, 420, 260});
    const auto unsichtbar = findeProbleme(l, geladen, &neu);
    ASSERT_EQ(kurz(unsichtbar), (std::vector<Kurz>{{Art::Unsichtbar, 0, 1}}));
    // rfind with position 0 looks only at the start of the text, which makes this a test for the
    // sentence's beginning.
    EXPECT_EQ(unsichtbar[0].text.rfind("Hindernis 1 ist im Bild nicht zu sehen", 0), 0u) << unsichtbar[0].text;
    EXPECT_TRUE(findeProbleme(l, geladen).empty()) << "without the picture nothing is judged";

    // Paints the obstacles, now including number 1, as rock over the earlier picture, so that
    // picture and level agree again.
    const Bild gemalt = maleHindernisse(malgrund(&neu), l.hindernisse, Malstil::Fels);
    EXPECT_TRUE(findeProbleme(l, geladen, &gemalt).empty());
    l.anzahl = 0; // the game no longer tests the rock's obstacle: the taxi flies through the rock
    const auto fest = findeProbleme(l, geladen, &gemalt);
    ASSERT_EQ(kurz(fest), (std::vector<Kurz>{{Art::FestOhneHindernis, 0, -1}}));
    // The area is optional and must be present before it is dereferenced. The check after it asks
    // only for an overlap with the rock, not for exact bounds.
    ASSERT_TRUE(fest[0].flaeche);
    EXPECT_TRUE(Ueberlappen(*fest[0].flaeche, {300, 200, 420, 260}));
}

// Gives each test a folder of its own and removes it with its contents afterwards. The process
// number in the name keeps test programs running at the same time apart.
class HintergrundTest : public ::testing::Test {
protected:
    HintergrundTest()
    {
        ordner = std::filesystem::temp_directory_path() / ("quorvel-editor-bild-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner / "unter");
    }
    ~HintergrundTest() override { std::filesystem::remove_all(ordner); }
    void schreibe(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(ordner / name, std::ios::binary) << bytes;
    }
    // Only a path: the fixture writes no such file. It serves to tell ladeHintergrund which folder
    // relative picture names start from.
    std::string level() const { return (ordner / "level.qv").string(); }
    std::filesystem::path ordner;
};

TEST_F(HintergrundTest, wieDasSpielSuchtUndLaedt)
{
    // An empty name means the level wants no picture, which is a different state from a named
    // picture that is missing.
    EXPECT_EQ(ladeHintergrund(level(), "").stand.art, BildStand::Art::KeinBild);

    const Hintergrund fehlt = ladeHintergrund(level(), "unter/weg.jpg");
    EXPECT_EQ(fehlt.stand, (BildStand{BildStand::Art::Fehlt, (ordner / "unter/weg.jpg").string()}));
    EXPECT_EQ(ladeHintergrund(level(), "unter").stand.art, BildStand::Art::Fehlt) << "a folder is no picture";

    // The .gif is turned down for its extension, while the .bmp below has a known one and fails on
    // its content; each keeps its own message.
    schreibe("bild.gif", "GIF89a");
    EXPECT_EQ(ladeHintergrund(level(), "bild.gif").stand,
              (BildStand{BildStand::Art::Fehler, "Unknown picture file extension (.gif)"}));
    schreibe("kaputt.bmp", "BM kaputt");
    EXPECT_EQ(ladeHintergrund(level(), "kaputt.bmp").stand, (BildStand{BildStand::Art::Fehler, "Bitmap image is not valid."}));

    // A full path is used as it stands instead of being looked up beside the level, whose folder
    // holds no such picture.
    const std::filesystem::path stapel = std::filesystem::path(QUORVEL_LEVELS_DIR) / "04-stapel.bmp";
    const Hintergrund absolut = ladeHintergrund(level(), stapel.string());
    EXPECT_EQ(absolut.stand.art, BildStand::Art::Geladen);
    ASSERT_TRUE(absolut.bild);
    EXPECT_EQ(absolut.bild->breite, 750);
    EXPECT_EQ(absolut.bild->hoehe, 500);
}

// Reads in binary so that the bytes arrive unchanged. A file that cannot be opened gives an empty
// string, not an error.
std::string leseDatei(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

TEST(Probleme, mitgelieferteLevelHabenKeine)
{
    int gezaehlt = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(QUORVEL_LEVELS_DIR)) {
        // The folder also holds pictures and scripts; only the levels are examined.
        if (eintrag.path().extension() != ".qv")
            continue;
        ++gezaehlt;
        const LevelInhalt l = leseLevelInhalt(leseDatei(eintrag.path()));
        const Hintergrund h = ladeHintergrund(eintrag.path().string(), l.bitmap);
        EXPECT_EQ(h.stand.art, BildStand::Art::Geladen) << eintrag.path();
        // The picture itself is not passed on, so this covers geometry and whether the picture
        // loads, but not whether the obstacles can be seen in it.
        const auto liste = findeProbleme(l, h.stand);
        EXPECT_TRUE(liste.empty()) << eintrag.path() << ": " << (liste.empty() ? "" : liste[0].text);
    }
    // Without a lower bound, an empty folder would pass with nothing examined.
    EXPECT_GE(gezaehlt, 8);
}

} // namespace
} // namespace quorvel::editor
