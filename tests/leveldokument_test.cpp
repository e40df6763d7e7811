// The editor's level document: byte-exact round trips, values found where the game finds them, edits that touch only their lines, undo.
#include "editor/leveldokument.h"

#include "level/ganzzahl.h"
#include "level/profil.h"

#include "testhilfe/dateiinhalt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace quorvel::editor {
namespace {

using quorvel::test::liesDatei;

std::vector<std::filesystem::path> mitgelieferteLevel()
{
    std::vector<std::filesystem::path> liste;
    for (const auto& eintrag : std::filesystem::directory_iterator(QUORVEL_LEVELS_DIR))
        if (eintrag.path().extension() == ".qv")
            liste.push_back(eintrag.path());
    // The example file lies outside the level folder, so it is added by hand. Sorting comes after
    // that and gives a fixed order.
    liste.push_back(std::filesystem::path(QUORVEL_BEISPIELE) / "beispiel.qv");
    std::sort(liste.begin(), liste.end());
    return liste;
}

// Level texts the way hand-made files come: every quirk of the reader at least once.
const std::vector<std::pair<const char*, std::string>> SeltsameDateien{
    {"leer", ""},
    {"nur Kommentar ohne Zeilenende", "; nichts"},
    {"doppelte Abschnitte und Schluessel",
     "[2]\nLeft=10\nLeft=20\ntop=5\n[2]\nLeft=30\ntop=40\n[Level]\nBitmap=a.bmp\n[level]\nBitmap=b.bmp\n"},
    {"Kommentare und Gross-Klein",
     "; x\n[kollision]\n; Anzahl=9\nANZAHL=1\n0_L=1\n0_t=2\n  ;0_r=7\n0_R=3\n0_b=4\n1_l=5\n[LEVEL]\nbitmap = \"b c.jpg\" \n"},
    {"CR LF", "[2]\r\nLeft=1\r\ntop=2\r\n\r\n[Kollision]\r\nAnzahl=0\r\n0_l=1\r\n"},
    {"Zeilen ohne Gleichheitszeichen", "[2]\nLeft\nLeft=40\n  top  \n[Kollision]\n0_l\n0_l=5\nAnzahl\nAnzahl=3\n"},
    {"Schluessel vor dem ersten Abschnitt", "Left=7\nAnzahl=4\n[3]\ntop=9\n"},
    {"seltsame Hindernisschluessel",
     "[Kollision]\nAnzahl=3\n012_l=5\n3_x=1\n2147483648_l=1\n3_l=2\n_l=4\n3_T=8\n3_t=9\n"},
    {"Kollision zweimal", "[Kollision]\nAnzahl=1\n0_l=1\n[Kollision]\n1_l=3\nAnzahl=5\n[Kollision]\n"},
    {"letzte Zeile mit CR allein", "[2]\nLeft=1\r"},
    {"letzte Zeile ohne Zeilenende", "[9]\nLeft=3\ntop=4"},
    {"Bytes jeder Art", std::string("\0\xff[2]\nLeft=\x01\n[3]\x80\nLeft=9\xfe\n[4]\n\0top=3\n", 33)},
    {"Anzahl negativ, Hindernisse darueber", "[Kollision]\nAnzahl=-1\n0_l=5\n0_t=5\n0_r=20\n0_b=20\n"},
    {"Anzahl hoeher als die Schluessel", "[Kollision]\nAnzahl=4\n0_l=1\n0_t=2\n0_r=3\n0_b=4\n2_r=9\n"},
    {"Anzahl zu gross fuer eine Zahl", "[Kollision]\nAnzahl=99999999999\n0_l=1\n"},
    {"Bitmap in Hochkommas", "[Level]\nBitmap='x.bmp'\n"},
    {"Blanks in Klammern, offene Klammer", "[ 2 ]\nLeft=8\n[Kollision\nAnzahl=0\n0_b=7\n[ 5]\n"},
    {"Werte mit Rest", "[2]\nLeft=40 ; pier\ntop=$1F\n[3]\nLeft=0x10\ntop=-$10\n"},
    {"fremde Abschnitte dazwischen",
     "[Info]\nAutor=ich\n[2]\nLeft=1\n[Info2]\ntop=99\n[2]\ntop=98\n[Kollision]\nAnzahl=0\n[x]\n0_l=3\n"},
    {"Tabulatoren", "\t[2]\t\n\tLeft\t=\t12\t\n[Level]\nBitmap=\t\" a \"\t\n"},
};

// The odd files and every shipped level.
std::vector<std::pair<std::string, std::string>> alleTestdateien()
{
    // The odd files come first. Tests that walk this list check each quirk and each real level
    // with the same expectations.
    std::vector<std::pair<std::string, std::string>> liste(SeltsameDateien.begin(), SeltsameDateien.end());
    for (const auto& pfad : mitgelieferteLevel())
        liste.emplace_back(pfad.filename().string(), liesDatei(pfad));
    return liste;
}

// The value the profile reader gives for the key on one line.
std::string wertDerZeile(const std::string& zeile)
{
    // Keeps the first entry it is given and ignores later ones, matching the game's rule that the
    // first of several equal keys counts.
    struct Empfaenger final : ProfilEmpfaenger {
        void abschnitt(std::string_view) override {}
        void eintrag(std::string_view, std::string_view w) override
        {
            if (!gefunden) {
                // The value arrives as a view, and the text passed to leseProfil below is a
                // temporary. Storing it in a std::string copies it, so it outlives the call.
                wert = w;
                gefunden = true;
            }
        }
        std::string wert;
        bool gefunden = false;
    } empfaenger;
    // A section line is put in front so that the single line is read as an entry of a section,
    // with the reader's own handling of blanks, quotes and comments.
    leseProfil("[x]\n" + zeile, empfaenger);
    EXPECT_TRUE(empfaenger.gefunden) << zeile;
    return empfaenger.wert;
}

TEST(LevelDokument, jederMitgelieferteLevelKommtByteGleichZurueck)
{
    const auto liste = mitgelieferteLevel();
    // Eight shipped levels and the example make nine. Fewer would mean that a folder was not
    // found.
    ASSERT_GE(liste.size(), 9u);
    for (const auto& pfad : liste) {
        const std::string bytes = liesDatei(pfad);
        ASSERT_FALSE(bytes.empty()) << pfad;
        const LevelDokument dokument(bytes);
        EXPECT_EQ(dokument.bytes(), bytes) << pfad;
        // Equal bytes alone don't show that the document understood the file, so its content is
        // also compared with what the game's reader gives.
        EXPECT_EQ(dokument.inhalt(), leseLevelInhalt(bytes)) << pfad;
    }
}

TEST(LevelDokument, seltsameDateienKommenByteGleichZurueck)
{
    for (const auto& [name, text] : SeltsameDateien)
        EXPECT_EQ(LevelDokument(text).bytes(), text) << name;
}

// Each value the game takes stands on the line the document names, and a value the
// document finds nowhere is the game's default.
TEST(LevelDokument, fundorteZeigenAufDieWerteDesSpiels)
{
    for (const auto& [name, text] : alleTestdateien()) {
        SCOPED_TRACE(name);
        const LevelDokument d(text);
        const LevelInhalt spiel = leseLevelInhalt(text);
        // A reference into d, so d has to live as long as o is used.
        const Fundorte& o = d.orte();
        // Reads the named line again with the game's own readers, so a wrong line number shows as
        // a wrong value. The default applies when the text is no number.
        const auto zahl = [&](std::size_t zeile, std::int32_t vorgabe) {
            return leseGanzzahl(wertDerZeile(d.zeilen()[zeile].text), vorgabe);
        };
        for (std::size_t i = 0; i < 8; ++i) {
            // An empty place means the key is missing, and the game then has to hold PadVorgabe.
            // Index i belongs to pad i + 2.
            EXPECT_EQ(o.padLeft[i] ? zahl(*o.padLeft[i], PadVorgabe) : PadVorgabe, spiel.pads[i].left) << "pad " << i + 2;
            EXPECT_EQ(o.padTop[i] ? zahl(*o.padTop[i], PadVorgabe) : PadVorgabe, spiel.pads[i].top) << "pad " << i + 2;
            // A pad's key can only be found inside its section, so the section's place must be
            // known too.
            if (o.padLeft[i] || o.padTop[i]) {
                EXPECT_TRUE(o.padAbschnitt[i]);
            }
        }
        EXPECT_EQ(o.bitmap ? wertDerZeile(d.zeilen()[*o.bitmap].text) : "", spiel.bitmap);
        EXPECT_EQ(o.anzahl ? zahl(*o.anzahl, 0) : 0, spiel.anzahl);
        // Builds the obstacles back from single corner lines. A new map entry starts with zeros,
        // so a corner without a key stays 0, as the game reads it.
        std::map<std::int32_t, Rechteck> gefunden;
        for (const auto& [schluessel, zeile] : o.ecke) {
            Rechteck& r = gefunden[schluessel.first];
            const std::int32_t w = zahl(zeile, 0);
            switch (schluessel.second) {
            case Seite::Left: r.left = w; break;
            case Seite::Top: r.top = w; break;
            case Seite::Right: r.right = w; break;
            case Seite::Bottom: r.bottom = w; break;
            }
        }
        // Maps compare by index, so the order in which the obstacles stand in the file doesn't
        // matter.
        std::map<std::int32_t, Rechteck> erwartet;
        for (const Hindernis& h : spiel.hindernisse)
            erwartet[h.index] = h.rechteck;
        EXPECT_EQ(gefunden, erwartet);
    }
}

// What the game takes from a level: the obstacles as it tests them (named indices up to Anzahl).
struct Stand {
    std::array<Punkt, 8> pads;
    std::string bitmap;
    std::int32_t anzahl;
    // Obstacles above Anzahl are left out, since the game doesn't test them. An edit may change
    // such leftover keys without changing a Stand.
    std::map<std::int32_t, Rechteck> hindernisse;
    friend bool operator==(const Stand&, const Stand&) = default;
};

Stand standVon(const LevelInhalt& l)
{
    Stand s{l.pads, l.bitmap, l.anzahl, {}};
    for (const Hindernis& h : l.hindernisse)
        if (h.index <= l.anzahl)
            s.hindernisse[h.index] = h.rechteck;
    return s;
}

// GoogleTest finds this function by its name and argument type and uses it to show both sides when
// a comparison fails.
void PrintTo(const Stand& s, std::ostream* aus)
{
    *aus << "bitmap '" << s.bitmap << "' anzahl " << s.anzahl << " pads";
    for (const Punkt& p : s.pads)
        *aus << ' ' << p.left << ',' << p.top;
    for (const auto& [i, r] : s.hindernisse)
        *aus << " #" << i << '(' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ')';
}

// One edit in two forms: tun performs it on the document, erwartet makes the same change to the
// expected state. Both must describe the same result, or the comparison fails.
struct Bearbeitung {
    std::string name;
    std::function<void(LevelDokument&)> tun;
    std::function<void(Stand&)> erwartet;
};

// Every edit on every odd file: the game then reads exactly the new value and everything else as before.
TEST(LevelDokument, bearbeitungenLiestDasSpielGenauSo)
{
    std::vector<Bearbeitung> bearbeitungen;
    // The values differ for every pad, for example (102, -202) for pad 2 and (109, -209) for pad
    // 9, so a write to the wrong pad can't go unnoticed. n is captured by value because the
    // functions run after the loop.
    for (int n = 2; n <= 9; ++n)
        bearbeitungen.push_back({"Pad " + std::to_string(n), [n](LevelDokument& d) { d.setzePad(n, {100 + n, -200 - n}); },
                                 [n](Stand& s) { s.pads[static_cast<std::size_t>(n - 2)] = {100 + n, -200 - n}; }});
    // These names break a plain Bitmap= line: outer blanks are trimmed, outer quotes stripped, and
    // a semicolon can look like a comment. The writer has to quote them so that they read back
    // unchanged.
    for (const std::string bild : {"neu.jpg", " blank am Rand.bmp ", "\"in Zeichen\"", "'", "a=b;c", ""})
        bearbeitungen.push_back({"Bitmap " + bild, [bild](LevelDokument& d) { d.setzeBitmap(bild); },
                                 [bild](Stand& s) { s.bitmap = bild; }});
    // ASSERT_TRUE returns without a value, which works because the lambda returns nothing.
    bearbeitungen.push_back({"neues Hindernis", [](LevelDokument& d) { ASSERT_TRUE(d.fuegeHindernisHinzu({1, 2, 3, 4})); },
                             [](Stand& s) {
                                 // The new index is one above Anzahl, with anything below -1
                                 // counted as -1. Anzahl -1 gives index 0 and Anzahl 4 gives 5.
                                 // Keys already standing at that index, left from before, must
                                 // take the new values.
                                 s.anzahl = std::max(s.anzahl, -1) + 1;
                                 s.hindernisse[s.anzahl] = {1, 2, 3, 4};
                             }});

    for (const auto& [name, text] : alleTestdateien()) {
        const LevelDokument vorher(text);
        // The edits on obstacles depend on what the file has, so each file extends its own copy of
        // the common list.
        std::vector<Bearbeitung> hier = bearbeitungen;
        for (const Hindernis& h : vorher.hindernisse()) {
            const std::int32_t i = h.index;
            hier.push_back({"Hindernis aendern " + std::to_string(i), [i](LevelDokument& d) { d.setzeHindernis(i, {-7, 8, 9, 10}); },
                            [i](Stand& s) { s.hindernisse[i] = {-7, 8, 9, 10}; }});
            hier.push_back({"Hindernis loeschen " + std::to_string(i), [i](LevelDokument& d) { d.loescheHindernis(i); },
                            [i](Stand& s) {
                                // Deleting leaves no gap in the numbering: the last obstacle moves
                                // to index i and Anzahl drops by one. A last index without keys is
                                // the point (0, 0), and that moves as well. With Anzahl 4 and no
                                // keys for 4, deleting obstacle 0 leaves a zero rectangle at 0 and
                                // Anzahl 3. The copy has to come before the erase.
                                const std::int32_t letzter = s.anzahl;
                                if (i != letzter)
                                    s.hindernisse[i] = s.hindernisse.count(letzter) ? s.hindernisse[letzter] : Rechteck{};
                                s.hindernisse.erase(letzter);
                                s.anzahl = letzter - 1;
                            }});
        }
        for (const Bearbeitung& b : hier) {
            SCOPED_TRACE(std::string(name) + ": " + b.name);
            // Every edit starts from the unchanged document, so no edit sees the effects of
            // another.
            LevelDokument d = vorher;
            b.tun(d);
            Stand erwartet = standVon(vorher.inhalt());
            b.erwartet(erwartet);
            // The written bytes go through the game's reader, so the check doesn't rest on the
            // document's own idea of its content.
            const LevelInhalt gelesen = leseLevelInhalt(d.bytes());
            EXPECT_EQ(standVon(gelesen), erwartet);
            EXPECT_EQ(d.inhalt(), gelesen) << "the document knows what it wrote";
            // Undo gives the bytes back exactly.
            const Aenderung a = unterschied(vorher.zeilen(), d.zeilen());
            // Undo works on a copy, which leaves d as the comparison for the redo below. The same
            // difference serves both directions.
            LevelDokument zurueck = d;
            zurueck.nimmZurueck(a);
            EXPECT_EQ(zurueck.bytes(), vorher.bytes());
            zurueck.wendeAn(a);
            EXPECT_EQ(zurueck.bytes(), d.bytes());
        }
    }
}

// The lines of b that are not lines of a, by position, for edits that keep the number of lines.
std::vector<std::size_t> andereZeilen(const LevelDokument& a, const LevelDokument& b)
{
    // EXPECT is used because ASSERT can't return from a function that has a result. The loop is
    // bounded by the shorter list, so different lengths are reported and don't read past the end.
    EXPECT_EQ(a.zeilen().size(), b.zeilen().size());
    std::vector<std::size_t> liste;
    for (std::size_t i = 0; i < std::min(a.zeilen().size(), b.zeilen().size()); ++i)
        if (a.zeilen()[i] != b.zeilen()[i])
            liste.push_back(i);
    return liste;
}

class StapelTest : public ::testing::Test {
protected:
    // Must stay declared before vorher: members are initialised in the order of their declaration,
    // and vorher is built from these bytes.
    const std::string bytes = liesDatei(std::filesystem::path(QUORVEL_LEVELS_DIR) / "04-stapel.qv");
    const LevelDokument vorher{bytes};
    // The line numbers in 04-stapel.qv (from 0).
    static constexpr std::size_t Pad3Left = 10, Pad3Top = 11, Anzahl = 38, H3Right = 57, H9Left = 85, H9Bottom = 88;
};

TEST_F(StapelTest, eineAenderungSchreibtNurIhreZeilen)
{
    // Ties the fixed line numbers to the file. If 04-stapel.qv gets or loses lines, this stops the
    // test before the comparisons below mislead.
    ASSERT_EQ(vorher.zeilen()[Pad3Left].text, "Left=640");
    ASSERT_EQ(vorher.zeilen()[Anzahl].text, "Anzahl=9");
    ASSERT_EQ(vorher.zeilen()[H3Right].text, "3_r=170");

    LevelDokument d = vorher;
    d.setzePad(3, {600, 181});
    // Top was already 181, so its line is not written and Left is the only one that differs.
    EXPECT_EQ(andereZeilen(vorher, d), std::vector<std::size_t>{Pad3Left});
    EXPECT_EQ(d.zeilen()[Pad3Left], (Textzeile{"Left=600", "\n"}));

    d = vorher;
    d.setzePad(3, {600, 170});
    EXPECT_EQ(andereZeilen(vorher, d), (std::vector<std::size_t>{Pad3Left, Pad3Top}));

    d = vorher;
    d.setzeHindernis(3, {30, 140, 180, 154});
    // Three of the four corners keep their values. Only the right edge goes from 170 to 180, so
    // one line changes.
    EXPECT_EQ(andereZeilen(vorher, d), std::vector<std::size_t>{H3Right});
    EXPECT_EQ(d.zeilen()[H3Right].text, "3_r=180");

    d = vorher;
    d.setzeBitmap("anders.jpg");
    EXPECT_EQ(andereZeilen(vorher, d), std::vector<std::size_t>{3});
    EXPECT_EQ(d.zeilen()[3].text, "Bitmap=anders.jpg");

    d = vorher;
    // Writes back the values just read. Each setter has to compare first, or it would rewrite
    // lines that say the same.
    d.setzePad(3, d.pad(3));
    d.setzeHindernis(3, *d.hindernis(3));
    EXPECT_EQ(d.bytes(), bytes) << "a value set to what it is leaves the file alone";
}

TEST_F(StapelTest, neuesHindernisKommtAnsEndeVonKollision)
{
    LevelDokument d = vorher;
    ASSERT_EQ(d.fuegeHindernisHinzu({200, 100, 260, 120}), 10);
    std::vector<Textzeile> erwartet = vorher.zeilen();
    erwartet[Anzahl].text = "Anzahl=10";
    // Right after the last line of [Kollision]: the file's [Info] comes after it.
    std::size_t nach = H9Bottom + 1;
    // nach grows with each insertion, which keeps the four lines in the order left, top, right,
    // bottom.
    for (const char* t : {"10_l=200", "10_t=100", "10_r=260", "10_b=120"})
        erwartet.insert(erwartet.begin() + static_cast<std::ptrdiff_t>(nach++), {t, "\n"});
    EXPECT_EQ(d.zeilen(), erwartet);
}

TEST_F(StapelTest, loeschenInDerMitteHoltDasLetzteHindernisInDieLuecke)
{
    LevelDokument d = vorher;
    // Taken from the unchanged document, because obstacle 9 no longer exists in d after the
    // deletion.
    const Rechteck letztes = *vorher.hindernis(9);
    d.loescheHindernis(3);
    EXPECT_EQ(d.inhalt().anzahl, 8);
    EXPECT_EQ(d.hindernis(3), letztes);
    EXPECT_FALSE(d.hindernis(9));
    // Obstacle 3's four lines take 9's values, 9's four lines go, Anzahl goes down: nothing else changes.
    std::vector<Textzeile> erwartet = vorher.zeilen();
    erwartet[Anzahl].text = "Anzahl=8";
    // The corners stand in the order l, t, r, b, so two lines before H3Right is 3_l and one after
    // it is 3_b.
    erwartet[H3Right - 2].text = "3_l=300";
    erwartet[H3Right - 1].text = "3_t=410";
    erwartet[H3Right].text = "3_r=450";
    erwartet[H3Right + 1].text = "3_b=460";
    erwartet.erase(erwartet.begin() + H9Left, erwartet.begin() + H9Bottom + 1);
    EXPECT_EQ(d.zeilen(), erwartet);

    LevelDokument e = vorher;
    // Deleting the last obstacle moves nothing. Its lines go and Anzahl goes down, while the
    // others keep their numbers.
    e.loescheHindernis(9);
    erwartet = vorher.zeilen();
    erwartet[Anzahl].text = "Anzahl=8";
    erwartet.erase(erwartet.begin() + H9Left, erwartet.begin() + H9Bottom + 1);
    EXPECT_EQ(e.zeilen(), erwartet);
}

TEST(LevelDokument, neueZeilenNehmenDasZeilenendeDerDatei)
{
    // The file has neither a top for pad 2 nor a [Level] section, and Anzahl is -1. The three
    // edits therefore have to add a key, a first obstacle with index 0 and a whole section, all
    // with CR LF.
    LevelDokument d("[2]\r\nLeft=1\r\n\r\n[Kollision]\r\nAnzahl=-1\r\n");
    d.setzePad(2, {1, 77});
    ASSERT_TRUE(d.fuegeHindernisHinzu({1, 2, 3, 4}));
    d.setzeBitmap("x.bmp");
    // New keys go directly behind the last entry of their section, before the blank line that
    // follows. A new section goes to the end with a blank line in front.
    EXPECT_EQ(d.bytes(), "[2]\r\nLeft=1\r\ntop=77\r\n\r\n[Kollision]\r\nAnzahl=0\r\n0_l=1\r\n0_t=2\r\n0_r=3\r\n0_b=4\r\n"
                         "\r\n[Level]\r\nBitmap=x.bmp\r\n");
}

TEST(LevelDokument, eineDateiOhneLetztesZeilenendeBleibtSo)
{
    LevelDokument d("[9]\nLeft=3");
    // Left is already 3, so only top is added. The old last line gets a newline and the new last
    // line goes without one.
    d.setzePad(9, {3, 4});
    EXPECT_EQ(d.bytes(), "[9]\nLeft=3\ntop=4");
    // A top of 5 equals the default for a missing key, so the new section gets only Left.
    d.setzePad(2, {6, 5});
    EXPECT_EQ(d.bytes(), "[9]\nLeft=3\ntop=4\n\n[2]\nLeft=6");
    LevelDokument e("[Kollision]\nAnzahl=0\n0_l=1\n0_t=2\n0_r=3\n0_b=4");
    e.loescheHindernis(0);
    // With the last four lines gone, the newline after Anzahl would end the file. It is removed
    // too, so the file still ends without one.
    EXPECT_EQ(e.bytes(), "[Kollision]\nAnzahl=-1");
}

TEST(LevelDokument, zeilenformBleibtBeimUmschreiben)
{
    LevelDokument d("[2]\n  LEFT =  40 ; pier  \n top \n[Level]\nbitmap = 'alt.bmp'\n");
    d.setzePad(2, {41, 42});
    d.setzeBitmap("neu.bmp");
    // Everything up to the equals sign keeps its blanks and its spelling. What follows is
    // replaced, including the comment behind 40. A key without an equals sign gets one, and the
    // kind of quotes stays.
    EXPECT_EQ(d.bytes(), "[2]\n  LEFT =41\n top=42\n[Level]\nbitmap ='neu.bmp'\n");
}

TEST(LevelDokument, fehlenderSchluesselHinterDemLetztenEintragSeinesAbschnitts)
{
    // The second [2] has a top, but the game takes a pad from the first section of that name. The
    // new key goes there, in front of the comment that belongs to [3].
    LevelDokument d("[2]\nLeft=1\n; zu [3]\n\n[3]\nLeft=2\n[2]\ntop=9\n");
    d.setzePad(2, {1, 50});
    EXPECT_EQ(d.bytes(), "[2]\nLeft=1\ntop=50\n; zu [3]\n\n[3]\nLeft=2\n[2]\ntop=9\n");
}

// The level's name for the chooser: written where the reader of [Info] takes it, the rest untouched.
TEST(LevelDokument, nameSteht)
{
    struct Fall {
        const char* vorher;
        std::string name;
        const char* nachher;
    };
    // A missing [Info] is added at the end. If there are several, the first one counts, whatever
    // its case and even when it has no name yet. Of two names in it the first is changed. Blanks
    // at the ends call for quotes.
    const Fall faelle[] = {
        {"[2]\nLeft=1\n", "Weites Land", "[2]\nLeft=1\n\n[Info]\nName=Weites Land\n"},
        {"[info]\nautor=ich\n[Info]\nName=zweite\n", "Neu", "[info]\nautor=ich\nName=Neu\n[Info]\nName=zweite\n"},
        {"[Info]\n NAME = 'Alt'\nName=B\n", "Neu", "[Info]\n NAME ='Neu'\nName=B\n"},
        {"[Info]\nName=Alt\n", " blank ", "[Info]\nName=\" blank \"\n"},
    };
    for (const Fall& f : faelle) {
        LevelDokument d(f.vorher);
        d.setzeName(f.name);
        // Compares the whole file, so a change to the second section or the second name would fail
        // as well.
        EXPECT_EQ(d.bytes(), f.nachher) << f.vorher;
        EXPECT_EQ(d.name(), f.name);
        EXPECT_EQ(LevelDokument(d.bytes()).inhalt(), LevelDokument(f.vorher).inhalt()) << "the game reads the same";
    }
}

TEST(LevelDokument, hoechsteAnzahlNimmtKeinHindernisMehr)
{
    LevelDokument d("[Kollision]\nAnzahl=2147483647\n");
    // The next index would not fit in 32 bits. The document refuses with an empty result and
    // leaves its bytes as they are.
    EXPECT_FALSE(d.fuegeHindernisHinzu({1, 2, 3, 4}));
    EXPECT_EQ(d.bytes(), "[Kollision]\nAnzahl=2147483647\n");
}

TEST(LevelDokument, unterschiedUmfasstNurDieGeaendertenZeilen)
{
    const std::vector<Textzeile> a = zerlegeInZeilen("a\nb\nc\nd\n");
    const Aenderung x = unterschied(a, zerlegeInZeilen("a\nB\nc\nd\n"));
    // Positions count from 0, so the changed second line gives 1. The equal lines before and after
    // it are not part of the difference.
    EXPECT_EQ(x.ab, 1u);
    EXPECT_EQ(x.vorher, (std::vector<Textzeile>{{"b", "\n"}}));
    EXPECT_EQ(x.nachher, (std::vector<Textzeile>{{"B", "\n"}}));
    const Aenderung y = unterschied(a, zerlegeInZeilen("a\nb\nb\nc\nd\n"));
    // For a doubled line it can't be told which of the two is new, so only the sizes are checked:
    // nothing removed, one line added.
    EXPECT_EQ(y.vorher.size(), 0u);
    EXPECT_EQ(y.nachher.size(), 1u);
    EXPECT_TRUE(unterschied(a, a).leer());
}

TEST(LevelDokument, vorlageIstEinFlugfertigerLevel)
{
    const LevelDokument d = LevelDokument::vorlage();
    // 0 is the highest index, so there is exactly one obstacle: the ground across the full width,
    // from 460 to the lower edge at 500.
    EXPECT_EQ(d.inhalt().anzahl, 0);
    EXPECT_EQ(d.hindernisse(), (std::vector<Hindernis>{{0, {0, 460, 750, 500}}}));
    // A pad's top is its upper edge, so top plus PadHoehe must meet the ground at 460. Otherwise
    // the pad would float or sink in.
    for (int n = 2; n <= 9; ++n)
        EXPECT_EQ(d.pad(n).top + PadHoehe, 460) << "pad " << n << " stands on the ground";
    EXPECT_EQ(d.inhalt().bitmap, "");
}

} // namespace
} // namespace quorvel::editor
