// The page's session without a browser: watching a winning flight, recording and checking a game, records from
// elsewhere finding their level here, the picture a level needs, the win window's rings.
#include "web/gewinnflaeche.h"
#include "web/levelwahl.h"
#include "web/paketaufnahme.h"
#include "web/sitzung.h"

#include "rekorde/sha256.h"
#include "replay/json.h"
#include "testhilfe/dateiinhalt.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvel::web {
namespace {

namespace fs = std::filesystem;
// These tests drive the web layer without a page: sessions that play or watch flights, scripts
// whose levels must be located, picture checks, the level list as JSON, pack intake and ring
// drawing. The session tests work on a temporary copy of a shipped level and its winning script,
// and Aufzeichnung turns the session's callbacks into strings whose order can be compared. The
// pack test builds zip archives in memory with gespeichertesZip; treibe then answers the reader's
// requests until it is finished, and installierePaket turns the outcome into JSON. The tests share
// no state beyond LevelOrdner, which they just read from.
const fs::path LevelOrdner = QUORVEL_LEVELS_DIR;

using quorvel::test::liesDatei;

// A session whose events are written down in order.
struct Aufzeichnung {
    // The order of the strings is the order of the callbacks, so back() tells how a flight ended.
    std::vector<std::string> ereignisse;
    // The handlers capture this, so the recording must stay where it is and outlive the session
    // that receives them. The tests declare it before the Sitzung, which is therefore destroyed
    // first.
    Ereignisse alle()
    {
        Ereignisse e;
        e.klang = [this](Klang k) { ereignisse.push_back("sound " + std::to_string(zeileVon(k).nummer)); };
        e.explosion = [this] { ereignisse.push_back("explosion"); };
        e.frost = [this](int ms) { ereignisse.push_back("freeze " + std::to_string(ms)); };
        e.meldung = [this](const std::string& t) { ereignisse.push_back("message " + t); };
        e.gewinn = [this] { ereignisse.push_back("win window"); };
        e.fehler = [this](const std::string& t) { ereignisse.push_back("error " + t); };
        e.beenden = [this] { ereignisse.push_back("quit"); };
        return e;
    }
};

// The shipped level and its winning script copied into a folder of the test's own (the picture stays away:
// pictures don't touch the rules, and the session is told it decoded none).
struct Kopie {
    // Declared before the paths because members are initialised in this order, and the constructor
    // body writes into the folder. It also has to live as long as anything that uses level or
    // skript.
    test::TempOrdner ordner{"websitzung"};
    fs::path level, skript;
    explicit Kopie(const std::string& name)
    {
        // Read as text and written again under the same file name, because recorded flights and
        // the saved JSON refer to a level by that name.
        std::string text = liesDatei(LevelOrdner / (name + ".qv"));
        level = ordner.schreibe(name + ".qv", text);
        skript = ordner.schreibe(name + "-sieg.txt", liesDatei(LevelOrdner / (name + "-sieg.txt")));
    }
};

// Watching must leave no trace in the player's own records. The script is run to its end, then the
// pending list, the flight book and the menu are checked.
TEST(WebSitzung, AngesehenerSiegZeigtDasGewinnfensterUndWirdNichtAufgezeichnet)
{
    Kopie kopie("01-weite");
    Aufzeichnung a;
    Sitzung sitzung(kopie.ordner.pfad() / "fluege", a.alle());
    // Twice as fast: the freeze of a crash is half as long.
    ASSERT_EQ(sitzung.seheAn(kopie.skript, 2), std::nullopt);
    EXPECT_TRUE(sitzung.schautZu());
    EXPECT_EQ(sitzung.tempo(), 2);
    // The bound turns a watch that never ends into a failed expectation below instead of a hanging
    // test.
    for (int i = 0; i < 100000 && sitzung.schautZu(); ++i)
        sitzung.schaueWeiter();
    EXPECT_FALSE(sitzung.schautZu());
    // An assertion rather than an expectation, since back() on an empty vector is undefined.
    ASSERT_FALSE(a.ereignisse.empty());
    EXPECT_EQ(a.ereignisse.back(), "win window");
    EXPECT_FALSE(sitzung.hatAusstehende());
    // With nothing pending, saving is still a valid call and answers with an empty JSON array.
    EXPECT_EQ(sitzung.speichereAusstehende(), "[]");
    EXPECT_TRUE(sitzung.flugbuch().fluege().empty());
    // The game ended with the watch: only "Level laden" is open.
    EXPECT_TRUE(sitzung.anzeige().menue.an(Befehl::Levelladen));
    EXPECT_FALSE(sitzung.anzeige().timerAn);
}

// Pause normally acts on the running game, but during a watch it ends the watch. The menu then
// offers loading a level again, and nothing enters the flight book.
TEST(WebSitzung, EinBefehlDesSpielersBeendetDasZuschauen)
{
    Kopie kopie("01-weite");
    Aufzeichnung a;
    Sitzung sitzung(kopie.ordner.pfad() / "fluege", a.alle());
    ASSERT_EQ(sitzung.seheAn(kopie.skript, 1), std::nullopt);
    // Fifty steps bring the watch into the flight; the assertion on timerAn then makes sure the
    // command arrives while the game is really running.
    for (int i = 0; i < 50; ++i)
        sitzung.schaueWeiter();
    ASSERT_TRUE(sitzung.anzeige().timerAn);
    sitzung.fuehreAus(Befehl::Pause);
    EXPECT_FALSE(sitzung.schautZu());
    EXPECT_TRUE(sitzung.anzeige().menue.an(Befehl::Levelladen));
    EXPECT_TRUE(sitzung.flugbuch().fluege().empty());
}

// The whole way of a played flight: the keys are fed in tick by tick, the win is left pending,
// saving checks it and makes it a best, and the saved file can then be watched and flown as a
// ghost.
TEST(WebSitzung, GespielterSiegWirdGeprueftGespeichertUndIstBestleistung)
{
    Kopie kopie("01-weite");
    Aufzeichnung a;
    Sitzung sitzung(kopie.ordner.pfad() / "fluege", a.alle());
    // The player flies the winning script's keys by hand.
    sitzung.ladeLevel(kopie.level.string());
    sitzung.fuehreAus(Befehl::Spielstarten);
    std::istringstream skript(liesDatei(kopie.skript));
    for (std::string zeile; std::getline(skript, zeile);) {
        std::istringstream w(zeile);
        // The defaults stand when a line is shorter: "tick" alone means one tick with no keys, and
        // "tick 5" means five ticks with no keys, because an extraction that finds nothing left to
        // read leaves its variable unchanged.
        std::string befehl, tasten = "-";
        long n = 1;
        w >> befehl >> n >> tasten;
        // Loading and starting were already done through the session above, so the script's other
        // lines are skipped.
        if (befehl != "tick")
            continue;
        for (long i = 0; i < n; ++i) {
            // All three arrows are set, pressed or released, so that no key stays down from the
            // line before. With "tick 5 LU", left and up are held and right is released for five
            // ticks.
            for (const auto& [buchstabe, pfeil] : {std::pair{'L', Pfeil::Links}, {'R', Pfeil::Rechts}, {'U', Pfeil::Hoch}})
                sitzung.tasten().setze(pfeil, tasten.find(buchstabe) != std::string::npos);
            // The keys must be set before this call, as the tick is what is meant to see them.
            sitzung.takt();
        }
    }
    // If the flight did not win, the checks on the saved record below would have no meaning, so
    // the test stops here.
    ASSERT_EQ(a.ereignisse.back(), "win window");
    ASSERT_TRUE(sitzung.hatAusstehende());
    const std::string neu = sitzung.speichereAusstehende();
    EXPECT_NE(neu.find("\"level\":\"01-weite.qv\""), std::string::npos) << neu;
    // The flight folder starts out empty, so the first win is a new best in money and in time
    // alike.
    EXPECT_NE(neu.find("\"neuesGeld\":true,\"neueZeit\":true"), std::string::npos) << neu;
    EXPECT_EQ(sitzung.letzterFehler(), "");
    const std::vector<rekorde::Eintrag> fluege = sitzung.flugbuch().fluege();
    // Guards the access to fluege[0] here and further down.
    ASSERT_EQ(fluege.size(), 1u);
    EXPECT_TRUE(fluege[0].kopf.geprueft);
    EXPECT_EQ(sitzung.flugbuch().bestleistungen().size(), 1u);

    // Watched again, it is found in its folder and wins; the ghost flies it beside the next game.
    ASSERT_EQ(sitzung.seheAn(fluege[0].datei, 8), std::nullopt);
    // The watch is ended by hand before the player's next game; at this point it has only been
    // started, not played through.
    sitzung.beendeZuschauen();
    // The ghost is switched on before the level is loaded and the game started, and exists once
    // the game runs. Aborting the game takes it away again, so a pointer from geist() must not be
    // kept across that command.
    sitzung.setzeGeist(true);
    sitzung.ladeLevel(kopie.level.string());
    sitzung.fuehreAus(Befehl::Spielstarten);
    ASSERT_NE(sitzung.geist(), nullptr);
    EXPECT_TRUE(sitzung.geist()->fliegt());
    sitzung.fuehreAus(Befehl::Spielabbrechen);
    EXPECT_EQ(sitzung.geist(), nullptr);
}

// A recorded flight is valid only for the exact level it was flown on. A differing hash must give
// a reason instead of starting the watch.
TEST(WebSitzung, GeaenderterLevelLaesstDenFlugNichtZeigen)
{
    Kopie kopie("02-stadt");
    Aufzeichnung a;
    Sitzung sitzung(kopie.ordner.pfad() / "fluege", a.alle());
    // The load line names the copy that really exists, so the level can be found and what differs
    // is the hash: 64 times 'a' does not match the file's SHA-256.
    const std::string flug = "# Quorvel-Flug\n# Level: 02-stadt.qv\n# SHA-256: " + std::string(64, 'a') +
                             "\n# Datum: 2026-01-01T00:00:00.000Z\n# Ergebnis: abgebrochen\nload " + kopie.level.string() +
                             "\nstart\ntick 5 -\nabort\n";
    const std::string pfad = kopie.ordner.schreibe("flug.txt", flug);
    const std::optional<rekorde::NichtZeigbar> grund = sitzung.seheAn(pfad, 1);
    ASSERT_TRUE(grund);
    EXPECT_EQ(grund->grund, rekorde::NichtZeigbar::Grund::LevelGeaendert);
    // The reason carries the bare file name, not the full path from the load line.
    EXPECT_EQ(grund->level, "02-stadt.qv");
    EXPECT_FALSE(sitzung.schautZu());
}

// A script's load line is rewritten only if its path does not exist here and a file in the given
// folders matches both in name and in hash. In the other cases tried here the text comes back
// unchanged.
TEST(WebSitzung, FlugVonAnderswoFindetSeinenLevelNachNameUndSha)
{
    Kopie kopie("03-schlucht");
    // The hash is taken from the copy itself, so the test keeps working when the shipped level is
    // edited.
    const std::string sha = *rekorde::sha256VonDatei(kopie.level.string());
    // Both variants differ in the hash alone, which shows that the name is not enough for a match.
    const auto flug = [&](const std::string& levelSha) {
        return "# Quorvel-Flug\n# SHA-256: " + levelSha + "\nload /usr/share/games/quorvel/levels/03-schlucht.qv\nstart\n";
    };
    const std::vector<fs::path> ordner{kopie.ordner.pfad()};
    // Same name and SHA-256: the level here takes the place of the desktop's.
    EXPECT_EQ(verorteSkript(flug(sha), ordner),
              "# Quorvel-Flug\n# SHA-256: " + sha + "\nload " + kopie.level.string() + "\nstart\n");
    // Another SHA-256: another level; the line stays (and the watch says the level can't be read).
    EXPECT_EQ(verorteSkript(flug(std::string(64, 'b')), ordner), flug(std::string(64, 'b')));
    // A path that exists and a relative one stay as they are.
    const std::string hier = "load " + kopie.level.string() + "\nload 03-schlucht.qv\n";
    EXPECT_EQ(verorteSkript(hier, ordner), hier);
    // Finding the levels a script loads is a separate step from rewriting it: a relative name is
    // resolved against the folder given here, while an absolute path is kept.
    EXPECT_EQ(geladeneLevel(hier, kopie.ordner.pfad()),
              (std::vector<std::string>{kopie.level.string(), (kopie.ordner.pfad() / "03-schlucht.qv").string()}));
}

// Three outcomes are kept apart: no result when there is nothing to decode, a path without an
// error when the browser may decode the picture, and an error text when it is refused.
TEST(WebSitzung, BildbedarfPrueftKopfUndEndung)
{
    test::TempOrdner ordner("webbild");
    // Every call overwrites the same l.qv, so its result must be used before the next call.
    const auto level = [&](const std::string& bild) {
        return ordner.schreibe("l.qv", "[Level]\nBitmap=" + bild + "\n");
    };
    // No picture named, or the file missing: nothing to decode and no error.
    EXPECT_EQ(bildbedarf(ordner.schreibe("ohne.qv", "[Level]\n")), std::nullopt);
    EXPECT_EQ(bildbedarf(level("fehlt.jpg")), std::nullopt);
    // A jpeg goes to the browser as it is.
    ordner.schreibe("a.jpg", std::string("\xFF\xD8\xFF", 3));
    const std::optional<Bildbedarf> jpeg = bildbedarf(level("a.jpg"));
    ASSERT_TRUE(jpeg);
    // The level names just "a.jpg"; the path handed on is resolved against the level's own folder.
    EXPECT_EQ(jpeg->pfad, (ordner.pfad() / "a.jpg").string());
    EXPECT_EQ(jpeg->fehler, std::nullopt);
    // A bitmap whose header our check refuses never reaches the browser's decoder.
    ordner.schreibe("kaputt.bmp", "BM not a bitmap at all, just text that is long enough for a header.........");
    EXPECT_EQ(bildbedarf(level("kaputt.bmp"))->fehler, "Bitmap image is not valid");
    ordner.schreibe("x.gif", "GIF89a");
    // The extension decides here, and the message repeats it.
    EXPECT_EQ(bildbedarf(level("x.gif"))->fehler, "Unknown picture file extension (.gif)");
    ordner.schreibe("x.wmf", "");
    EXPECT_EQ(bildbedarf(level("x.wmf"))->fehler, "Metafile pictures (.wmf, .emf) are not supported");
}

// The chooser's list as the page reads it: chapters of every kind, a best and par making a medal, texts that need
// escaping, the picture a level names.
TEST(WebLevelwahl, KapitelBesteParUndMedailleAlsJson)
{
    test::TempOrdner ordner("weblevelwahl");
    const fs::path eigene = ordner.pfad() / "eigene";
    fs::create_directories(eigene / "Mein Paket");
    ordner.schreibe("eigene/a.qv", "[Level]\nBitmap=a.jpg\n[Info]\nName=Er sagte \"Hallo\"\\\nAutor=Ich\n");
    ordner.schreibe("eigene/Mein Paket/b.qv", "[Level]\n");
    // Of the three folders passed, the test fills the one for the player's own levels. A subfolder
    // there becomes a pack chapter, and loose files form the chapter of own levels, which comes
    // second.
    kampagne::Levelwahl wahl = kampagne::listeLevels({"", eigene, ""});
    ASSERT_EQ(wahl.kapitel.size(), 2u);
    // Copied out because the par is assigned by hash, not by position in the list.
    const std::string sha = wahl.kapitel[1].levels.at(0).sha256;
    // With 700 ticks against a par of 600 the level gets gold, and the next medal, autopilot, is
    // shown with 600 ticks as its goal. Best and par are set after the listing, yet the chapter's
    // counts in the JSON include them: one won, one gold.
    wahl.kapitel[1].levels[0].beste = kampagne::Bestwerte{120, 700};
    wahl.setzePar(sha, 600);
    // b.qv has no [Info] name, so its file stem "b" appears. The picture path of a.qv is reported
    // although a.jpg was never written, so a named picture is no proof of an existing file.
    EXPECT_EQ(levelwahlJson(mitBildern(wahl)),
              "[{\"art\":\"paket\",\"name\":\"Mein Paket\",\"fortschritt\":{\"levels\":1,\"gewonnen\":0,\"bronze\":0,"
              "\"silber\":0,\"gold\":0,\"autopilot\":0},\"levels\":[{\"pfad\":" + replay::jsonText((eigene / "Mein Paket/b.qv").string()) +
              ",\"name\":\"b\",\"beschreibung\":\"\",\"autor\":\"\",\"sha256\":\"" + wahl.kapitel[0].levels[0].sha256 +
              "\",\"herkunft\":\"eigen\",\"bild\":\"\",\"beste\":null,\"par\":null,\"medaille\":\"\",\"naechste\":null}]},"
              "{\"art\":\"eigene\",\"name\":\"\",\"fortschritt\":{\"levels\":1,\"gewonnen\":1,\"bronze\":0,\"silber\":0,"
              "\"gold\":1,\"autopilot\":0},\"levels\":[{\"pfad\":" + replay::jsonText((eigene / "a.qv").string()) +
              ",\"name\":\"Er sagte \\\"Hallo\\\"\\\\\",\"beschreibung\":\"\",\"autor\":\"Ich\",\"sha256\":\"" + sha +
              "\",\"herkunft\":\"eigen\",\"bild\":" + replay::jsonText((eigene / "a.jpg").string()) +
              ",\"beste\":{\"geld\":120,\"takte\":700},\"par\":600,\"medaille\":\"gold\","
              "\"naechste\":{\"medaille\":\"autopilot\",\"takte\":600}}]}]");
}

// A zip archive of stored entries (Unix modes), as the page's tests hand it over: enough to drive the reader's steps.
std::string gespeichertesZip(const std::vector<std::pair<std::string, std::string>>& eintraege, std::uint32_t modus = 0100644)
{
    // Local entries and central directory grow side by side and are joined at the end, because the
    // directory has to follow all the entries.
    std::string lokal, zentral;
    // Zip numbers are little-endian: the value 20 in two bytes becomes 14 00 in hexadecimal. Bits
    // beyond the given width are dropped.
    const auto zahl = [](std::string& ziel, std::uint32_t wert, int bytes) {
        for (int i = 0; i < bytes; ++i)
            ziel += static_cast<char>((wert >> (8 * i)) & 0xFF);
    };
    for (const auto& [name, bytes] : eintraege) {
        const std::uint32_t crc = paket::crc32(0, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        // Taken before the local header is appended, so it is the position where this entry
        // starts. The directory must point there.
        const std::uint32_t versatz = static_cast<std::uint32_t>(lokal.size());
        // The local header is 30 bytes without the name. Method 0 means stored, so the compressed
        // and the plain size written below are the same number.
        zahl(lokal, 0x04034b50, 4), zahl(lokal, 20, 2), zahl(lokal, 0, 2), zahl(lokal, 0, 2), zahl(lokal, 0, 4);
        zahl(lokal, crc, 4), zahl(lokal, static_cast<std::uint32_t>(bytes.size()), 4);
        zahl(lokal, static_cast<std::uint32_t>(bytes.size()), 4), zahl(lokal, static_cast<std::uint32_t>(name.size()), 2);
        zahl(lokal, 0, 2), lokal += name, lokal += bytes;
        // The high byte 3 in 0x0314 marks a Unix host, which gives the upper half of the external
        // attributes its meaning as a file mode.
        zahl(zentral, 0x02014b50, 4), zahl(zentral, 0x0314, 2), zahl(zentral, 20, 2), zahl(zentral, 0, 2);
        zahl(zentral, 0, 2), zahl(zentral, 0, 4), zahl(zentral, crc, 4), zahl(zentral, static_cast<std::uint32_t>(bytes.size()), 4);
        zahl(zentral, static_cast<std::uint32_t>(bytes.size()), 4), zahl(zentral, static_cast<std::uint32_t>(name.size()), 2);
        zahl(zentral, 0, 2), zahl(zentral, 0, 2), zahl(zentral, 0, 2), zahl(zentral, 0, 2);
        // The mode sits in the upper 16 bits. The manifest stays a regular file whatever modus
        // says, so a test can make the other entries links without spoiling paket.ini.
        zahl(zentral, (name == "paket.ini" ? 0100644 : modus) << 16, 4), zahl(zentral, versatz, 4), zentral += name;
    }
    std::string ende;
    // The end record is 22 bytes with an empty comment. Its directory offset is lokal.size(),
    // since the directory starts right after the last entry.
    zahl(ende, 0x06054b50, 4), zahl(ende, 0, 4), zahl(ende, static_cast<std::uint32_t>(eintraege.size()), 2);
    zahl(ende, static_cast<std::uint32_t>(eintraege.size()), 2), zahl(ende, static_cast<std::uint32_t>(zentral.size()), 4);
    zahl(ende, static_cast<std::uint32_t>(lokal.size()), 4), zahl(ende, 0, 2);
    return lokal + zentral + ende;
}

// Drives the intake as the page does: the bytes each step names, an entry's in pieces of 7 bytes; a deflated
// entry "won't inflate" when kaputt. The steps' JSON as the page read them.
std::vector<std::string> treibe(Paketaufnahme& aufnahme, const std::string& zip)
{
    using Art = paket::Paketleser::Schritt::Art;
    std::vector<std::string> schritte;
    paket::Paketleser& leser = aufnahme.leser();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(zip.data());
    // The bound keeps a reader that never finishes from hanging the test.
    for (int i = 0; i < 1000 && leser.schritt().art != Art::Fertig; ++i) {
        // Recorded before the step is answered, because nimm and ende move the reader on.
        schritte.push_back(aufnahme.schrittJson());
        // A copy, not a reference: the range must stay the same through all the pieces fed in
        // below.
        const paket::Paketleser::Schritt s = leser.schritt();
        if (s.art == Art::Lesen) {
            // A read step is answered with its whole range in one call and needs no ende().
            leser.nimm({bytes + s.bereich.versatz, static_cast<std::size_t>(s.bereich.laenge)});
            continue;
        }
        // Small pieces make the reader carry its state across calls. An entry of 16 bytes arrives
        // as 7, 7 and 2; the minimum keeps the last piece inside the entry.
        for (std::uint64_t o = 0; o < s.bereich.laenge; o += 7)
            leser.nimm({bytes + s.bereich.versatz + o, static_cast<std::size_t>(std::min<std::uint64_t>(7, s.bereich.laenge - o))});
        // Closes the entry once its bytes are in. It is called for an empty entry too, where the
        // loop does not run at all.
        leser.ende();
    }
    // The step after the loop is recorded as well, so the list normally closes with "fertig" and
    // is one longer than the number of steps answered.
    schritte.push_back(aufnahme.schrittJson());
    return schritte;
}

// A pack the page reads goes through the packs' own reader and install: its steps, a file too large to unpack,
// a link among the entries, an entry that won't inflate, one installed.
TEST(WebPaket, AufnahmeWirdGeprueftUndInstalliert)
{
    test::TempOrdner ordner("webpaket");
    const fs::path eigene = ordner.pfad() / "eigene";
    const std::string manifest = "[Paket]\nFormat=1\nKennung=gross\nName=Groß\nAnzahl=1\n[Level1]\nDatei=a.qv\n";
    // The long run of semicolons makes the archive larger than the 65557 bytes searched for the
    // end record. Otherwise the first read would start at 0 and its offset would prove nothing.
    const std::string level = "[2]\nLeft=100\ntop=300\n" + std::string(100000, ';');
    // Messages are templates with the value beside them, so the text still contains %1 when
    // compared.
    const std::string fehlerKopf = "{\"fehler\":{\"kopf\":\"„%1“ wird nicht installiert.\",\"muster\":";

    // One byte over the limit of 104857600. The intake is finished before any byte is asked for,
    // and the reason shows up only when installing is tried.
    Paketaufnahme zuGross((100u << 20) + 1);
    EXPECT_EQ(zuGross.schrittJson(), "{\"art\":\"fertig\",\"versatz\":0,\"laenge\":0,\"methode\":0}");
    EXPECT_EQ(installierePaket(zuGross, eigene),
              fehlerKopf + "\"Die Paketdatei ist größer als %1 Bytes.\",\"detail\":\"104857600\"}}");

    // 0120777 is the Unix mode of a symbolic link. It stands in the central directory, so the pack
    // can be refused without reading an entry; the third step counted below is the closing
    // "fertig".
    const std::string verweis = gespeichertesZip({{"paket.ini", manifest}, {"a.qv", level}}, 0120777);
    Paketaufnahme mitVerweis(verweis.size());
    EXPECT_EQ(treibe(mitVerweis, verweis).size(), 3u) << "the end record, the directory: refused before any entry";
    EXPECT_EQ(installierePaket(mitVerweis, eigene),
              fehlerKopf + "\"Der Eintrag „%1“ ist eine Verknüpfung; ein Paket enthält nur Dateien.\",\"detail\":\"a.qv\"}}");

    const std::string gut = gespeichertesZip({{"paket.ini", manifest}, {"a.qv", level}});
    Paketaufnahme kaputt(gut.size());
    paket::Paketleser& leser = kaputt.leser();
    // Answers the reads for the end record, the directory and the first local header, and stops
    // where the first entry is to be unpacked.
    while (leser.schritt().art == paket::Paketleser::Schritt::Art::Lesen)
        leser.nimm({reinterpret_cast<const std::uint8_t*>(gut.data()) + leser.schritt().bereich.versatz,
                    static_cast<std::size_t>(leser.schritt().bereich.laenge)});
    // Stands for the page reporting that its inflate failed. The entry whose turn it is,
    // paket.ini, is named in the error.
    leser.kaputt();
    EXPECT_EQ(installierePaket(kaputt, eigene),
              fehlerKopf + "\"Die Datei ist kein Levelpaket (kein lesbares Zip-Archiv): %1\",\"detail\":\"paket.ini: broken deflate data\"}}");

    Paketaufnahme aufnahme(gut.size());
    const std::vector<std::string> schritte = treibe(aufnahme, gut);
    // Where the directory begins: two local headers of 30 bytes, the names "paket.ini" (9) and
    // "a.qv" (4), and both contents.
    const std::uint64_t verzeichnis = 2 * 30 + 9 + manifest.size() + 4 + level.size();
    // Two reads for end record and directory, then a header read and an unpack step for each of
    // the two entries, then "fertig": 2 + 2 * 2 + 1 = 7.
    ASSERT_EQ(schritte.size(), 7u);
    // 65557 is 65535 + 22: the longest comment a zip may end with, plus the end record itself.
    EXPECT_EQ(schritte[0], "{\"art\":\"lesen\",\"versatz\":" + std::to_string(gut.size() - 65557) + ",\"laenge\":65557,\"methode\":0}")
        << "the end record is sought in the last 64 KiB and 22 bytes only";
    // The range ends where the 22 bytes of the end record begin. Here it holds two directory
    // entries of 46 bytes plus their names, 105 bytes in all.
    EXPECT_EQ(schritte[1], "{\"art\":\"lesen\",\"versatz\":" + std::to_string(verzeichnis) + ",\"laenge\":" +
                               std::to_string(gut.size() - 22 - verzeichnis) + ",\"methode\":0}");
    // 30 bytes of header plus the 9 of "paket.ini" make 39, which is also where the manifest's
    // bytes start in the next step.
    EXPECT_EQ(schritte[2], "{\"art\":\"lesen\",\"versatz\":0,\"laenge\":39,\"methode\":0}");
    EXPECT_EQ(schritte[3], "{\"art\":\"entpacken\",\"versatz\":39,\"laenge\":" + std::to_string(manifest.size()) + ",\"methode\":0}");
    EXPECT_EQ(schritte[6], "{\"art\":\"fertig\",\"versatz\":0,\"laenge\":0,\"methode\":0}");
    // The folder is named after Kennung ("gross"), while the message gets the display name
    // ("Groß").
    EXPECT_EQ(installierePaket(aufnahme, eigene),
              "{\"meldung\":\"„%1“ ist installiert: %n Level in %2. Der erste wird geladen.\",\"name\":\"Groß\",\"ordner\":" +
                  replay::jsonText((eigene / "gross").string()) + ",\"level\":[" +
                  replay::jsonText((eigene / "gross/a.qv").string()) + "]}");
    // Shows that the pieces of 7 bytes were put together again without loss.
    EXPECT_EQ(liesDatei(eigene / "gross/a.qv"), level);
}

// The rings are drawn by inverting and combining with what is already there, so a second drawing
// erases the first and no background has to be saved.
TEST(WebGewinnflaeche, RingZweimalGezeichnetStelltDieFlaecheWiederHer)
{
    constexpr int b = 12, h = 10;
    std::vector<std::uint32_t> flaeche(b * h);
    // The odd multiplier gives each of the 120 pixels a different 24-bit value, so a pixel written
    // in the wrong place is noticed. The top byte stays zero, as in the results expected below.
    for (std::size_t i = 0; i < flaeche.size(); ++i)
        flaeche[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0x00FFFFFFu;
    const std::vector<std::uint32_t> vorher = flaeche;
    // At the edge: the part beyond the surface is left out.
    for (const ui::Ring ring : {ui::Ring{3, 2, 3, 0x00123456u}, ui::Ring{9, 7, 2, 0x0000FF00u}, ui::Ring{-2, -1, 0, 0u}}) {
        zeichneRing(flaeche, b, h, ring);
        const int d = ring.durchmesser();
        for (int dy = 0; dy < d; ++dy)
            for (int dx = 0; dx < d; ++dx) {
                const int x = ring.x + dx, y = ring.y + dy;
                // Checked before the index is formed: a negative x or y, or an x past the right
                // edge, would otherwise point to a different pixel or outside the vector.
                if (x < 0 || y < 0 || x >= b || y >= h)
                    continue;
                const std::size_t i = static_cast<std::size_t>(y * b + x);
                switch (ui::ringpixel(d, dx, dy)) {
                case ui::Ringpixel::Aussen: EXPECT_EQ(flaeche[i], vorher[i]); break;
                case ui::Ringpixel::Innen: EXPECT_EQ(flaeche[i], ~vorher[i] & 0x00FFFFFFu); break;
                case ui::Ringpixel::Rand: {
                    // The pen's channels are put together in the surface's order, red in bits 16
                    // to 23 and blue lowest, instead of using ring.stift as it is.
                    const std::uint32_t stift = (static_cast<std::uint32_t>(rotAnteil(ring.stift)) << 16) |
                                                (static_cast<std::uint32_t>(gruenAnteil(ring.stift)) << 8) |
                                                static_cast<std::uint32_t>(blauAnteil(ring.stift));
                    // Doing this twice gives the old value back. For one channel with pen 0x0F and
                    // pixel 0x33: the XOR is 0x3C, inverted 0xC3; the second time the XOR is 0xCC,
                    // inverted 0x33.
                    EXPECT_EQ(flaeche[i], ~(stift ^ vorher[i]) & 0x00FFFFFFu);
                    break;
                }
                }
            }
        // The next ring relies on this too, since its pixels are again compared with vorher.
        zeichneRing(flaeche, b, h, ring);
        EXPECT_EQ(flaeche, vorher);
    }
}

} // namespace
} // namespace quorvel::web
