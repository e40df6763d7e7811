// Level packs: written and read back alike, installed byte for byte and all at once, hostile archives refused.
#include "paket/fehlertexte.h"
#include "paket/installation.h"
#include "paket/paket.h"

#include "level/bildpfad.h"
#include "skript/stillewelt.h"

#include "testhilfe/kleinesdateisystem.h"
#include "testhilfe/dateiinhalt.h"
#include "testhilfe/tempordner.h"

#include <archive.h>
#include <archive_entry.h>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using namespace quorvel;
using namespace quorvel::paket;
namespace fs = std::filesystem;
using Art = Paketfehler::Art;

// The span only borrows the string's bytes. A temporary may be passed straight into a call, as in
// lesePaket(alsSpan(zip(...))), because it lives until the end of that full expression, but a span
// kept in a variable needs a named string behind it.
std::span<const std::uint8_t> alsSpan(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

using quorvel::test::liesDatei;

// Every path below the folder, hidden ones too.
std::set<std::string> alles(const fs::path& ordner)
{
    // Directory iteration has no fixed order, so the paths go into a set and can be compared as a
    // whole. Folders are entered as well as files, which is why an empty folder left behind shows
    // up too.
    std::set<std::string> pfade;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        pfade.insert(fs::relative(e.path(), ordner).string());
    return pfade;
}

// A small pack of two levels, one with its picture and both scripts.
Paket beispiel()
{
    Paket p;
    p.manifest.kennung = "wuesten";
    p.manifest.name = "Zwei Wüsten";
    p.manifest.autor = "A. B.";
    // The second level has no display name, and the round trip has to keep it empty.
    p.manifest.level = {{"rand.qv", "Wüstenrand"}, {"kante.qv", ""}};
    // The order matters to VollePlatteHinterlaesstNichts, which swaps the bytes of entry 1, the
    // picture. rand.qv names rand.bmp and so needs that entry, or the pack is refused with
    // BildFehlt; kante.qv names no picture and needs none. The mix of CRLF and LF line ends shows
    // any conversion of the bytes on the way.
    p.eintraege = {
        {"rand.qv",
         "[Level]\r\nBitmap=rand.bmp\r\n[Kollision]\r\nAnzahl=0\r\n0_l=0\r\n0_t=480\r\n0_r=750\r\n0_b=500\r\n"},
        {"rand.bmp", std::string("BM") + std::string(300, '\x7f')},
        {"rand-sieg.txt", "load rand.qv\nstart\ntick 1\n"},
        {"rand-par.txt", "load rand.qv\nstart\n"},
        {"kante.qv", "; keine Bitmap\n[2]\nLeft=100\n"},
    };
    return p;
}

TEST(Paket, GeschriebenUndGelesenGleich)
{
    const Paket p = beispiel();
    const auto bytes = schreibePaket(p);
    // The text after << is evaluated only when the assertion fails, so std::get<Paketfehler> does
    // not throw on a good result. The same pattern is used throughout these tests.
    ASSERT_TRUE(std::holds_alternative<std::string>(bytes)) << beschreibe(std::get<Paketfehler>(bytes));
    // Packing has to depend on the pack alone, so a second call gives the identical string.
    EXPECT_EQ(std::get<std::string>(schreibePaket(p)), std::get<std::string>(bytes)) << "the same pack, the same bytes";
    const auto gelesen = lesePaket(alsSpan(std::get<std::string>(bytes)));
    ASSERT_TRUE(std::holds_alternative<Paket>(gelesen)) << beschreibe(std::get<Paketfehler>(gelesen));
    EXPECT_EQ(std::get<Paket>(gelesen), p);

    // A name with quotes and blanks at its ends, and one with a line break, read back as written (the break a blank).
    Paket namen = p;
    namen.manifest.name = "\"Zitat\"";
    namen.manifest.level[1].name = "Zwei\nZeilen";
    const auto wieder = lesePaket(alsSpan(std::get<std::string>(schreibePaket(namen))));
    ASSERT_TRUE(std::holds_alternative<Paket>(wieder));
    EXPECT_EQ(std::get<Paket>(wieder).manifest.name, "\"Zitat\"");
    EXPECT_EQ(std::get<Paket>(wieder).manifest.level[1].name, "Zwei Zeilen");
}

TEST(Paket, KennungAusDemNamen)
{
    // Umlauts and ß are spelled out, and a run of other characters becomes one hyphen, with none
    // left at either end: "  Größe & Maß!  " drops its outer blanks and the "!", and " & " shrinks
    // to a single "-". "../../etc" keeps only "etc", so a name cannot lead out of the levels
    // folder. When nothing usable remains, the result is "paket".
    const std::pair<const char*, const char*> faelle[] = {
        {"Zwei Wüsten", "Zwei-Wuesten"},
        {"  Größe & Maß!  ", "Groesse-Mass"},
        {"../../etc", "etc"},
        {"", "paket"},
        {"日本", "paket"},
        {"a_b.c", "a-b-c"},
    };
    for (const auto& [name, kennung] : faelle) {
        EXPECT_EQ(kennungAus(name), kennung) << name;
        // Whatever kennungAus makes must pass istKennung, since the result becomes the name of the
        // install folder.
        EXPECT_TRUE(istKennung(kennungAus(name))) << name;
    }
    // A hundred characters are cut to 64, the longest length this test sees accepted; the 65
    // letters k in the list below are refused.
    EXPECT_EQ(kennungAus(std::string(100, 'x')).size(), 64u);
    for (const std::string& schlecht : {std::string(), std::string(".versteckt"), std::string("a/b"), std::string("a b"),
                                        std::string(".."), std::string(65, 'k')})
        EXPECT_FALSE(istKennung(schlecht)) << schlecht;
}

// One raw entry of a hand-made archive: any name and any kind, as a hostile pack could hold.
struct Roh {
    // The constructor lets a case be written as a short brace list: name and bytes alone give a
    // regular file, and only folders and links state their kind.
    Roh(std::string n, std::string b, unsigned a = AE_IFREG, std::string v = {})
        : name(std::move(n)), bytes(std::move(b)), art(a), verweis(std::move(v))
    { }
    std::string name;
    std::string bytes;
    unsigned art;
    std::string verweis; // a symlink's target
};

// The write callback of libarchive, whose signature is fixed. ziel is the pointer handed to
// archive_write_open, here the string that collects the archive. The return value is the number of
// bytes taken, so the full n tells the library that nothing is left over.
la_ssize_t haengeAn(archive*, void* ziel, const void* bytes, size_t n)
{
    static_cast<std::string*>(ziel)->append(static_cast<const char*>(bytes), n);
    return static_cast<la_ssize_t>(n);
}

// Builds the archive with libarchive directly instead of schreibePaket, so that names and kinds no
// proper pack would hold can get in. Deflate is asked for by name because the zip bomb test
// depends on the zeros shrinking.
std::string zip(const std::vector<Roh>& eintraege, const char* optionen = "zip:compression=deflate")
{
    std::string bytes;
    archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_EQ(archive_write_set_options(a, optionen), ARCHIVE_OK) << archive_error_string(a);
    archive_write_open(a, &bytes, nullptr, haengeAn, nullptr);
    for (const Roh& r : eintraege) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, r.name.c_str());
        archive_entry_set_filetype(e, r.art);
        archive_entry_set_perm(e, 0644);
        if (r.art == AE_IFLNK)
            archive_entry_set_symlink(e, r.verweis.c_str());
        // The size belongs to the entry's header, so it is set before archive_write_header; the
        // data may follow only after that call.
        archive_entry_set_size(e, static_cast<la_int64_t>(r.bytes.size()));
        archive_write_header(a, e);
        if (!r.bytes.empty())
            archive_write_data(a, r.bytes.data(), r.bytes.size());
        archive_entry_free(e);
    }
    // Closing writes the zip's central directory through haengeAn, so bytes is a whole archive
    // only after this call.
    archive_write_close(a);
    archive_write_free(a);
    return bytes;
}

// Manifest and Level fit each other: one listed level, present under that name, asking for no
// picture. The hostile cases add one thing to the pair, or replace or leave out one of the two, so
// a refusal points at that change. These constants are initialised in the order they stand in, so
// Manifest1 must stay above Manifest.
const std::string Manifest1 = "[Paket]\nFormat=1\nKennung=boese\nAnzahl=1\n[Level1]\nDatei=boese.qv\n";
const Roh Manifest{"paket.ini", Manifest1};
const Roh Level{"boese.qv", "[2]\nLeft=1\n"};

TEST(Paket, FeindlichePaketeAbgelehnt)
{
    // Some entries break several rules, and the table fixes which one is reported. "a/../../x"
    // also lies in a folder but counts as climbing out, "/tmp/quorvel-boese.qv" counts as
    // absolute, and the unlisted 04-stapel.qv is refused for not being listed, not for its
    // picture. The detail is mostly the entry's name as the archive spells it; for a missing
    // picture it is the level that asks for it, and for a later format the number.
    const struct {
        const char* was;
        std::string bytes;
        Art art;
        std::string detail;
    } faelle[] = {
        {"climbing out", zip({Manifest, Level, {"../boese.qv", "x"}}), Art::Aufwaerts, "../boese.qv"},
        {"climbing out in the middle", zip({Manifest, Level, {"a/../../x", "x"}}), Art::Aufwaerts, "a/../../x"},
        {"climbing out, Windows style", zip({Manifest, Level, {"..\\x", "x"}}), Art::Aufwaerts, "..\\x"},
        {"absolute", zip({Manifest, Level, {"/tmp/quorvel-boese.qv", "x"}}), Art::Absolut, "/tmp/quorvel-boese.qv"},
        {"a drive letter", zip({Manifest, Level, {"C:boese.qv", "x"}}), Art::Absolut, "C:boese.qv"},
        {"a symlink", zip({Manifest, Level, {"verweis", "", AE_IFLNK, "/etc/passwd"}}), Art::Verknuepfung, "verweis"},
        {"a folder", zip({Manifest, Level, {"ordner/", "", AE_IFDIR}}), Art::Unterordner, "ordner/"},
        {"a file in a folder", zip({Manifest, Level, {"ordner/x.qv", "x"}}), Art::Unterordner, "ordner/x.qv"},
        {"a hidden file", zip({Manifest, Level, {".bashrc", "x"}}), Art::Dateiname, ".bashrc"},
        {"a control character", zip({Manifest, Level, {"a\nb", "x"}}), Art::Dateiname, "a\nb"},
        {"twice", zip({Manifest, Level, Level}), Art::Doppelt, "boese.qv"},
        {"the manifest twice", zip({Manifest, Level, Manifest}), Art::Doppelt, "paket.ini"},
        {"no manifest", zip({Level}), Art::KeinManifest, ""},
        {"a later format", zip({{"paket.ini", "[Paket]\nFormat=2\n"}, Level}), Art::NeueresFormat, "2"},
        {"the level missing", zip({Manifest}), Art::LevelFehlt, "boese.qv"},
        {"its picture missing", zip({Manifest, {"boese.qv", "[Level]\nBitmap=boese.bmp\n"}}), Art::BildFehlt,
         "boese.qv"},
        {"its picture elsewhere", zip({Manifest, {"boese.qv", "[Level]\nBitmap=/etc/passwd\n"}}), Art::BildFehlt,
         "boese.qv"},
        {"an unlisted level", zip({Manifest, Level, {"04-stapel.qv", "[Level]\nBitmap=/etc/passwd\n"}}), Art::NichtGenannt,
         "04-stapel.qv"},
        {"an unlisted picture", zip({Manifest, Level, {"boese.bmp", "BM"}}), Art::NichtGenannt, "boese.bmp"},
        {"no zip", "PK\3\4 nothing more", Art::KeinArchiv, ""},
        {"empty", "", Art::KeinArchiv, ""},
    };
    for (const auto& f : faelle) {
        const auto gelesen = lesePaket(alsSpan(f.bytes));
        // This has to be an ASSERT: std::get on the next line throws if the pack was accepted.
        ASSERT_TRUE(std::holds_alternative<Paketfehler>(gelesen)) << f.was;
        const Paketfehler& fehler = std::get<Paketfehler>(gelesen);
        EXPECT_EQ(fehler.art, f.art) << f.was << ": " << beschreibe(fehler);
        // For bytes that are no archive only the kind of error is fixed, not its detail.
        if (f.art != Art::KeinArchiv) {
            EXPECT_EQ(fehler.detail, f.detail) << f.was;
        }
    }
    // The manifest's own rules.
    const std::pair<const char*, const char*> manifeste[] = {
        {"[Paket]\nKennung=x\nAnzahl=1\n[Level1]\nDatei=boese.qv\n", "no [Paket] Format=1"},
        {"[Paket]\nFormat=1\nKennung=../x\nAnzahl=1\n[Level1]\nDatei=boese.qv\n", "Kennung must be"},
        {"[Paket]\nFormat=1\nKennung=x\nAnzahl=0\n", "Anzahl must be"},
        {"[Paket]\nFormat=1\nKennung=x\nAnzahl=51\n", "Anzahl must be"},
        {"[Paket]\nFormat=1\nKennung=x\nAnzahl=1\n[Level1]\nDatei=boese.txt\n", "[Level1] needs Datei=NAME.qv"},
        {"[Paket]\nFormat=1\nKennung=x\nAnzahl=1\n[Level1]\nDatei=../boese.qv\n", "[Level1] needs Datei=NAME.qv"},
        {"[Paket]\nFormat=1\nKennung=x\nAnzahl=2\n[Level1]\nDatei=boese.qv\n[level2]\ndatei=boese.qv\n", "named twice"},
    };
    // Each text is packed beside the sound Level, and the reason is looked for as a part of the
    // detail, so the wording around it may change. In the last case the second section is spelled
    // [level2] with datei: it must be read regardless of case, or the complaint would be about a
    // missing Datei and not about a level named twice.
    for (const auto& [text, grund] : manifeste) {
        const auto gelesen = lesePaket(alsSpan(zip({{"paket.ini", text}, Level})));
        ASSERT_TRUE(std::holds_alternative<Paketfehler>(gelesen)) << text;
        EXPECT_EQ(std::get<Paketfehler>(gelesen).art, Art::Manifest) << text;
        EXPECT_NE(std::get<Paketfehler>(gelesen).detail.find(grund), std::string::npos) << text;
    }
}

TEST(Paket, GrenzenGeltenFuerDasEntpackte)
{
    // With the manifest and the level this makes 202 entries. The added ones are not listed in the
    // manifest either, so the expected error also says that the count is judged before the
    // listing.
    std::vector<Roh> viele{Manifest, Level};
    for (int i = 0; i < 200; ++i)
        viele.push_back({"datei" + std::to_string(i), "x"});
    const auto zuViele = lesePaket(alsSpan(zip(viele)));
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(zuViele));
    EXPECT_EQ(std::get<Paketfehler>(zuViele).art, Art::ZuVieleEintraege);

    // A zip bomb: 24 MB of zeros in a pack of some 25 kB, stopped at the limit of 20 MB an entry.
    const std::string nullen(24u << 20, '\0');
    const std::string bombe = zip({Manifest, Level, {"bombe.bmp", nullen}});
    // The packed size stays below 65536 bytes while the entry unpacks to 25165824, so a check on
    // the size of the pack file alone would let it through.
    EXPECT_LT(bombe.size(), 64u << 10);
    const auto geplatzt = lesePaket(alsSpan(bombe));
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(geplatzt));
    EXPECT_EQ(std::get<Paketfehler>(geplatzt).art, Art::EintragZuGross);
    Grenzen eng;
    // The picture below has 1001 bytes, a single one over this limit.
    eng.bytesJeEintrag = 1000;
    const auto einzeln = lesePaket(alsSpan(zip({Manifest, Level, {"gross.bmp", std::string(1001, 'a')}})), eng);
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(einzeln));
    EXPECT_EQ(std::get<Paketfehler>(einzeln).art, Art::EintragZuGross);
    // Each entry within its limit, the pack file itself well within the whole's, but not what it unpacks to.
    eng.bytesJeEintrag = 10000;
    // The two pictures of 9000 bytes each pass the limit of 10000, but their sum of 18000 exceeds
    // 15000. Repeated letters pack so small that the file itself stays below the total, which the
    // ASSERT makes sure of before the refusal is tested.
    eng.bytesGesamt = 15000;
    const std::string klein = zip({Manifest, Level, {"a.bmp", std::string(9000, 'a')}, {"b.bmp", std::string(9000, 'b')}});
    ASSERT_LT(klein.size(), eng.bytesGesamt);
    const auto zusammen = lesePaket(alsSpan(klein), eng);
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(zusammen));
    EXPECT_EQ(std::get<Paketfehler>(zusammen).art, Art::ZuGross);
}

TEST(Paket, WirdBytefuerByteInstalliert)
{
    const test::TempOrdner ordner("paket");
    // Nothing below the temporary folder exists yet, so installiere has to create the whole chain
    // of folders.
    const fs::path levels = ordner.pfad() / "daten" / "quorvel" / "levels";
    const Paket p = beispiel();
    const std::string datei = (ordner.pfad() / "wuesten.qvpaket").string();
    ASSERT_EQ(schreibePaketDatei(datei, p), std::nullopt);
    const auto gelesen = lesePaketDatei(datei);
    ASSERT_TRUE(std::holds_alternative<Paket>(gelesen));

    const auto installiert = installiere(std::get<Paket>(gelesen), levels);
    ASSERT_TRUE(std::holds_alternative<Installation>(installiert)) << beschreibe(std::get<Paketfehler>(installiert));
    const Installation& i = std::get<Installation>(installiert);
    EXPECT_EQ(i.ordner, levels / "wuesten");
    // The installed levels are reported in the order of the manifest.
    EXPECT_EQ(i.level, (std::vector<fs::path>{levels / "wuesten" / "rand.qv", levels / "wuesten" / "kante.qv"}));
    // alles lists the pack's folder itself, and paket.ini is written from the manifest although it
    // is not among the entries of p.
    std::set<std::string> erwartet{"wuesten", "wuesten/paket.ini"};
    for (const Eintrag& e : p.eintraege) {
        EXPECT_EQ(liesDatei(i.ordner / e.name), e.bytes) << e.name;
        erwartet.insert("wuesten/" + e.name);
    }
    EXPECT_EQ(alles(levels), erwartet) << "no work folder left behind";

    // Installed once, the same pack is refused; so is another pack with a level of an installed name.
    const auto nochmal = installiere(p, levels);
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(nochmal));
    EXPECT_EQ(std::get<Paketfehler>(nochmal).art, Art::Installiert);
    // Only the identifier changes, so the target folder would be free and the refusal must come
    // from the level names. The first one taken, rand.qv, is reported.
    Paket anderes = p;
    anderes.manifest.kennung = "andere";
    const auto vergeben = installiere(anderes, levels);
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(vergeben));
    EXPECT_EQ(std::get<Paketfehler>(vergeben), (Paketfehler{Art::NameVergeben, "rand.qv"}));
    std::ofstream(levels / "kante.qv") << "[2]\n";
    anderes.manifest.level = {{"kante.qv", ""}};
    anderes.eintraege = {{"kante.qv", "x"}};
    const auto oben = installiere(anderes, levels);
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(oben));
    EXPECT_EQ(std::get<Paketfehler>(oben), (Paketfehler{Art::NameVergeben, "kante.qv"}));
    // The one path more is the kante.qv that the test itself has put straight into the levels
    // folder.
    EXPECT_EQ(alles(levels).size(), erwartet.size() + 1) << "nothing written by a refused install";
}

TEST(Paket, VollePlatteHinterlaesstNichts)
{
    const test::KleinesDateisystem platte(16);
    // Where the small disk cannot be set up, the test is skipped with the reason instead of
    // failing.
    if (!platte.bereit())
        GTEST_SKIP() << platte.grund();
    Paket p = beispiel();
    // Entry 1 is rand.bmp, as beispiel orders them.
    p.eintraege[1].bytes = std::string(64 << 10, 'b'); // more than the disk holds
    const auto installiert = installiere(p, platte.pfad() / "levels");
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(installiert));
    EXPECT_EQ(std::get<Paketfehler>(installiert).art, Art::Schreiben);
    EXPECT_NE(beschreibe(std::get<Paketfehler>(installiert)).find("No space left"), std::string::npos)
        << beschreibe(std::get<Paketfehler>(installiert));
    // The levels folder may stay, but it has to be empty.
    EXPECT_EQ(alles(platte.pfad()), std::set<std::string>{"levels"}) << "no half-written folder";

    // The pack file itself: the old one stays whole when the new one does not fit.
    const std::string datei = (platte.pfad() / "p.qvpaket").string();
    ASSERT_EQ(schreibePaketDatei(datei, beispiel()), std::nullopt);
    const std::string vorher = liesDatei(datei);
    platte.fuelle();
    const std::optional<Paketfehler> voll = schreibePaketDatei(datei, beispiel());
    ASSERT_TRUE(voll.has_value());
    EXPECT_EQ(voll->art, Art::Schreiben);
    // A writer that cut the old file short before running out of room would be caught here.
    EXPECT_EQ(liesDatei(datei), vorher);
}

// A level in a pack's folder reads no picture but a file of that folder: not by "..", an absolute path or a
// link out. A level elsewhere reads its picture as it always did.
TEST(Paket, LevelImPaketordnerLiestKeinBildAusserhalb)
{
    const test::TempOrdner ordner("paketbild");
    const fs::path paket = ordner.pfad() / "levels" / "paket";
    fs::create_directories(paket);
    // A manifest with nothing but its section head is enough here for the folder to count as a
    // pack's.
    std::ofstream(paket / "paket.ini") << "[Paket]\n";
    std::ofstream(ordner.pfad() / "geheim.bmp") << "BM";
    std::ofstream(paket / "eigen.bmp") << "BM";
    // The link lies in the folder and has a plain name, so its spelling gives nothing away; only
    // following it shows that it leads outside.
    fs::create_symlink(ordner.pfad() / "geheim.bmp", paket / "verweis.bmp");
    const std::string level = (paket / "a.qv").string();
    const std::string geheim = (ordner.pfad() / "geheim.bmp").string();
    // An empty path means no picture. "./eigen.bmp" is refused although that file exists: inside a
    // pack's folder Bitmap must be a bare file name, not a path of any kind.
    for (const std::string& bitmap : {std::string("../../geheim.bmp"), geheim, std::string("verweis.bmp"),
                                      std::string("./eigen.bmp"), std::string("unter/eigen.bmp")})
        EXPECT_EQ(bildPfad(level, bitmap), "") << bitmap;
    EXPECT_EQ(bildPfad(level, "eigen.bmp"), (paket / "eigen.bmp").string());
    // Outside a pack the name is simply joined to the level's folder, and the ".." stays in the
    // result unresolved.
    EXPECT_EQ(bildPfad((ordner.pfad() / "levels" / "b.qv").string(), "../geheim.bmp"),
              (ordner.pfad() / "levels" / ".." / "geheim.bmp").string());

    // The world every program plays in (the game, the chooser's thumbnails, the autopilot, the par search) never
    // hands such a picture to its decoder.
    std::vector<std::string> geoeffnet;
    // The function given to the world stands in for the picture decoder: it notes each path it is
    // asked for and returns an empty result. It holds geoeffnet by reference, so the list is
    // declared before the world and outlives it.
    skript::StilleWelt welt([&geoeffnet](const std::string& pfad) {
        geoeffnet.push_back(pfad);
        return BildErgebnis{};
    });
    for (const std::string& bitmap : {std::string("../../geheim.bmp"), geheim, std::string("verweis.bmp"), std::string("eigen.bmp")})
        welt.ladeHintergrund(level, bitmap);
    // Four backgrounds are asked for and one path arrives, so a refused picture does not reach the
    // decoder even as an empty path.
    EXPECT_EQ(geoeffnet, std::vector<std::string>{(paket / "eigen.bmp").string()});
}

// The hostile packs of tests/paketkorpus (built by its script into QUORVEL_PAKETKORPUS): each gives the reason the
// page's test expects of it, word for word, or is installed.
TEST(PaketKorpus, GleichesUrteilWieDieSeite)
{
    const char* korpus = std::getenv("QUORVEL_PAKETKORPUS");
    if (!korpus)
        GTEST_SKIP() << "QUORVEL_PAKETKORPUS names no folder (ctest runs this as paket_korpus)";
    std::istringstream zeilen(liesDatei(fs::path(korpus) / "erwartet.txt"));
    const test::TempOrdner ordner("paketkorpus");
    int gelesen = 0;
    // The count sits in the loop header, so the continue after an installed pack does not skip it.
    for (std::string zeile; std::getline(zeilen, zeile); ++gelesen) {
        // A line is the file name, a tab and the expected verdict. Without a tab both parts are
        // the whole line, since npos + 1 wraps round to 0.
        const std::string datei = zeile.substr(0, zeile.find('\t')), erwartet = zeile.substr(zeile.find('\t') + 1);
        const auto paket = lesePaketDatei((fs::path(korpus) / datei).string());
        if (erwartet == "installiert") {
            ASSERT_TRUE(std::holds_alternative<Paket>(paket)) << datei << ": " << beschreibe(std::get<Paketfehler>(paket));
            // All accepted packs go into the same folder, so they must differ in identifier and
            // level names, or a later one is refused as already there.
            EXPECT_TRUE(std::holds_alternative<Installation>(installiere(std::get<Paket>(paket), ordner.pfad()))) << datei;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Paketfehler>(paket)) << datei;
        const Paketfehler& f = std::get<Paketfehler>(paket);
        std::string text = fehlermuster(f.art);
        // Only the first %1 is filled in, and a pattern without one is compared as it is.
        if (const std::size_t stelle = text.find("%1"); stelle != std::string::npos)
            text.replace(stelle, 2, f.detail);
        EXPECT_EQ(text, erwartet) << datei;
    }
    // An empty list would run no case at all and still pass; this lower bound prevents that.
    EXPECT_GE(gelesen, 20);
}

// What a program run printed and how it ended.
struct Lauf {
    int status = -1;
    std::string aus, fehler;
};

// Runs the game in ordner with the player's data in ordner/daten and no display at all.
Lauf spiele(const fs::path& ordner, const std::string& argumente)
{
    const fs::path aus = ordner / "lauf.aus", fehler = ordner / "lauf.fehler";
    // Paths stand in single quotes so that blanks in them do no harm, while argumente is left bare
    // for the shell to split into words. The arbeit folder must exist beforehand, because a failed
    // cd keeps the game from starting.
    const std::string befehl = "cd '" + (ordner / "arbeit").string() +
        "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM" + " XDG_DATA_HOME='" + (ordner / "daten").string() +
        "' '" QUORVEL_SPIEL "' " + argumente + " >'" + aus.string() + "' 2>'" + fehler.string() + "'";
    const int status = std::system(befehl.c_str());
    // std::system returns a wait status and not the exit code: on Linux an exit with 1 comes back
    // as 256, which WEXITSTATUS turns into 1 again. The outputs are read here, before the files
    // are removed.
    Lauf lauf{WIFEXITED(status) ? WEXITSTATUS(status) : -1, liesDatei(aus), liesDatei(fehler)};
    // The files go away so that a listing of ordner before and after a run differs only by what
    // the game itself did.
    fs::remove(aus);
    fs::remove(fehler);
    return lauf;
}

TEST(PaketBefehlszeile, InstalliertOhneBildschirmUndSagtWohin)
{
    const test::TempOrdner ordner("paketspiel");
    fs::create_directories(ordner.pfad() / "arbeit");
    ASSERT_EQ(schreibePaketDatei((ordner.pfad() / "arbeit" / "wuesten.qvpaket").string(), beispiel()), std::nullopt);
    // The pack is given by its bare name and is found in the working folder, while the levels go
    // below XDG_DATA_HOME.
    const Lauf lauf = spiele(ordner.pfad(), "--paket-installieren wuesten.qvpaket");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const fs::path ziel = ordner.pfad() / "daten" / "quorvel" / "levels" / "wuesten";
    EXPECT_EQ(lauf.aus,
              "2 levels of Zwei Wüsten installed into " + ziel.string() + ":\n  " + (ziel / "rand.qv").string() +
                  "\n  " + (ziel / "kante.qv").string() + "\n");
    for (const Eintrag& e : beispiel().eintraege)
        EXPECT_EQ(liesDatei(ziel / e.name), e.bytes) << e.name;

    const Lauf nochmal = spiele(ordner.pfad(), "--paket-installieren wuesten.qvpaket");
    EXPECT_EQ(nochmal.status, 1);
    EXPECT_EQ(nochmal.fehler,
              "quorvel: wuesten.qvpaket not installed: a pack is installed as '" + ziel.string() + "' already\n");

    // Wrong usage ends with 2, apart from the 1 of a refused pack. The cases are a missing file
    // name, one argument too many, and the option combined with another.
    for (const char* falsch : {"--paket-installieren", "--paket-installieren wuesten.qvpaket level.qv",
                               "--zoom 2 --paket-installieren wuesten.qvpaket"}) {
        const Lauf lauf = spiele(ordner.pfad(), falsch);
        EXPECT_EQ(lauf.status, 2) << falsch;
        EXPECT_NE(lauf.fehler.find("Try 'quorvel --help'"), std::string::npos) << falsch << ": " << lauf.fehler;
    }
}

TEST(PaketBefehlszeile, FeindlichePaketeSchreibenNichtsAusserhalb)
{
    const test::TempOrdner ordner("paketfeind");
    fs::create_directories(ordner.pfad() / "arbeit");
    // Created beforehand, so that the comparison of listings does not depend on whether a refused
    // run creates this folder.
    fs::create_directories(ordner.pfad() / "daten" / "quorvel" / "levels");
    // The absolute target lies inside the temporary folder, where alles would see a file that got
    // through.
    const std::string aussen = (ordner.pfad() / "aussen.qv").string();
    const struct {
        const char* name;
        Roh boese;
        const char* grund;
    } faelle[] = {
        {"aufwaerts", {"../../aussen.qv", "x"}, "climbs out of its folder"},
        {"absolut", {aussen, "x"}, "has an absolute path"},
        {"verweis", {"verweis.qv", "", AE_IFLNK, aussen}, "is a link"},
    };
    for (const auto& f : faelle) {
        const std::string datei = (ordner.pfad() / "arbeit" / (std::string(f.name) + ".qvpaket")).string();
        std::ofstream(datei, std::ios::binary) << zip({Manifest, Level, f.boese});
        // Taken after the pack is written, so the pack itself is in both listings.
        const std::set<std::string> vorher = alles(ordner.pfad());
        const Lauf lauf = spiele(ordner.pfad(), std::string("--paket-installieren ") + f.name + ".qvpaket");
        EXPECT_EQ(lauf.status, 1) << f.name;
        EXPECT_NE(lauf.fehler.find(f.grund), std::string::npos) << lauf.fehler;
        EXPECT_EQ(alles(ordner.pfad()), vorher) << f.name << ": nothing written anywhere";
    }
}

// A name in UTF-8 (flagged so, as the editor writes it) is installed from the command line; names from the pack are
// printed with their control characters escaped, on success and on refusal.
TEST(PaketBefehlszeile, Utf8NamenUndSteuerzeichen)
{
    const test::TempOrdner ordner("paketnamen");
    fs::create_directories(ordner.pfad() / "arbeit");
    Paket p;
    p.manifest.kennung = "duene";
    p.manifest.name = "Düne";
    p.manifest.level = {{"Düne.qv", ""}};
    p.eintraege = {{"Düne.qv", "[2]\nLeft=100\n"}};
    const auto bytes = schreibePaket(p);
    ASSERT_TRUE(std::holds_alternative<std::string>(bytes));
    const std::string& geschrieben = std::get<std::string>(bytes);
    // General purpose bit 11 in the entry's local header (its name follows the 30 bytes of the header).
    const std::size_t kopf = geschrieben.find("Düne.qv") - 30;
    // The first match should be the name in the local header. The signature check guards the step
    // back by 30 bytes, since the name could also turn up elsewhere in the archive.
    ASSERT_EQ(geschrieben.substr(kopf, 4), "PK\3\4");
    // The flags are two bytes at offset 6, low byte first. Bit 11 is therefore bit 3 of the byte
    // at offset 7, and 1 << 3 is 0x08.
    EXPECT_TRUE(static_cast<unsigned char>(geschrieben[kopf + 7]) & 0x08) << "the UTF-8 flag";
    std::ofstream(ordner.pfad() / "arbeit" / "duene.qvpaket", std::ios::binary) << geschrieben;
    const Lauf lauf = spiele(ordner.pfad(), "--paket-installieren duene.qvpaket");
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    const fs::path ziel = ordner.pfad() / "daten" / "quorvel" / "levels" / "duene";
    EXPECT_EQ(lauf.aus, "1 level of Düne installed into " + ziel.string() + ":\n  " + (ziel / "Düne.qv").string() + "\n");

    std::ofstream(ordner.pfad() / "arbeit" / "rot.qvpaket", std::ios::binary)
        << zip({{"paket.ini", "[Paket]\nFormat=1\nKennung=rot\nName=Rot\x1b[31m!\a\nAnzahl=1\n[Level1]\nDatei=rot.qv\n"},
                {"rot.qv", "[2]\nLeft=1\n"}});
    const Lauf rot = spiele(ordner.pfad(), "--paket-installieren rot.qvpaket");
    EXPECT_EQ(rot.status, 0) << rot.fehler;
    // The first 38 characters end just before the target path, which differs from run to run. The
    // escape byte and the bell each appear as four printable characters, so a pack's name cannot
    // recolour the terminal.
    EXPECT_EQ(rot.aus.substr(0, 38), "1 level of Rot\\x1b[31m!\\x07 installed ");

    std::ofstream(ordner.pfad() / "arbeit" / "esc.qvpaket", std::ios::binary)
        << zip({Manifest, Level, {"b\x1b]0;titel\a.qv", "x"}});
    // The entry's name holds a sequence that would set a terminal's title; the refusal quotes the
    // name, so it needs the same escaping as the success message.
    const Lauf abgelehnt = spiele(ordner.pfad(), "--paket-installieren esc.qvpaket");
    EXPECT_EQ(abgelehnt.status, 1);
    EXPECT_EQ(abgelehnt.fehler,
              "quorvel: esc.qvpaket not installed: pack entry 'b\\x1b]0;titel\\x07.qv' has a name no level file may have\n");
}

} // namespace
