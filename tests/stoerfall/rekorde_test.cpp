// Fault cases of the records: future dates, forged bests, headers around the store's read limit.
#include "hilfe.h"

#include "rekorde/flugbuch.h"
#include "rekorde/nachspielen.h"
#include "rekorde/skriptfolge.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace quorvel::stoerfall {
namespace {

namespace fs = std::filesystem;
using namespace quorvel::rekorde;

const std::string LevelOrdner = QUORVEL_LEVELS_DIR;

// The win of the shipped script on a copy of its level in ordner, as the window records it.
Flug siegAuf(const fs::path& ordner)
{
    fs::copy_file(LevelOrdner + "/01-weite.qv", ordner / "01-weite.qv", fs::copy_options::overwrite_existing);
    GelesenesSkript s = leseSkript(leseDatei(LevelOrdner + "/01-weite-sieg.txt"), "sieg", ordner);
    std::optional<Flug> flug = spieleNach(std::move(*s.folge));
    EXPECT_TRUE(flug && flug->kopf.ergebnis.ausgang == Ausgang::Gewonnen);
    return *flug;
}

Flug abgebrochen(const Flug& muster, std::int64_t takte)
{
    Flug flug;
    flug.levelPfad = muster.levelPfad;
    flug.kopf.level = muster.kopf.level;
    flug.kopf.sha256 = muster.kopf.sha256;
    for (std::int64_t i = 0; i < takte; ++i)
        flug.fuegeTaktHinzu({});
    flug.kopf.ergebnis = {Ausgang::Abgebrochen, 0, takte};
    return flug;
}

// A clock that answers what datum holds.
struct Uhr {
    std::string datum = "2025-06-01T10:00:00.000Z";
    int sekunde = 0;
    Flugbuch::Uhr alsUhr()
    {
        return [this] {
            char text[32];
            std::snprintf(text, sizeof text, "%s%02d.000Z", datum.substr(0, 17).c_str(), sekunde++ % 60);
            return std::string(text);
        };
    }
};

class Flugbuchfall : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path fluege = ordner / "fluege";
    Uhr uhr;
    Flugbuch buch{fluege, uhr.alsUhr()};
    const Flug sieg = siegAuf(ordner);
};

// A clock that once ran ahead (or files that claim a date to come) can't push newer games out:
// the last game played is the one shown, and the newest 50 are kept by the order they were written.
TEST_F(Flugbuchfall, KuenftigeDatenVerdraengenKeineNeuerenFluege)
{
    uhr.datum = "2099-12-31T23:59:00.000Z";
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(buch.speichere(abgebrochen(sieg, 100 + i)).eintrag);
    // And 25 files put there by hand, whose headers say 2099 too.
    const std::string kopf = "# Quorvel-Flug\n# Level: 01-weite.qv\n# Datum: 2099-12-31T23:59:59.999Z\n"
                             "# Ergebnis: abgebrochen\n# Geld: 0\n# Takte: 1\nload " + sieg.levelPfad + "\nstart\ntick\nabort\n";
    for (int i = 0; i < 25; ++i)
        std::ofstream(fluege / ("flug-hand-" + std::to_string(i) + ".txt")) << kopf;

    uhr.datum = "2025-06-01T10:00:00.000Z";
    std::vector<fs::path> neue;
    for (int i = 0; i < 3; ++i) {
        const Flugbuch::Speicherung s = buch.speichere(abgebrochen(sieg, i + 1));
        ASSERT_TRUE(s.eintrag) << s.fehler;
        neue.push_back(s.eintrag->datei);
        EXPECT_EQ(buch.letzterFlug()->datei, s.eintrag->datei) << "the game just played is the last flight";
    }
    for (const fs::path& p : neue)
        EXPECT_TRUE(fs::exists(p)) << p;
    const std::vector<Eintrag> liste = buch.fluege();
    ASSERT_EQ(liste.size(), Flugbuch::LetzteFluege);
    for (std::size_t i = 0; i < neue.size(); ++i)
        EXPECT_EQ(liste[i].datei, neue[neue.size() - 1 - i]) << "newest first, in the order they were played";
    EXPECT_EQ(liste[3].kopf.ergebnis.takte, 129) << "then the games of the clock that ran ahead";
}

// A record that claims a best is listed only once its script, played by the rules on the level
// with its SHA-256, wins with the result it claims. A forged one holds no best, protects no file
// from going, and does not keep the real best from counting.
TEST_F(Flugbuchfall, BestleistungNurNachDemNachspielen)
{
    const Flugbuch::Speicherung echt = buch.speichere(sieg);
    ASSERT_TRUE(echt.eintrag && echt.eintrag->kopf.geprueft);
    std::string text = leseDatei(echt.eintrag->datei);
    const auto ersetze = [&](const std::string& alt, const std::string& neu) {
        const std::size_t i = text.find(alt);
        ASSERT_NE(i, std::string::npos) << alt;
        text.replace(i, text.find('\n', i) - i, neu);
    };
    ersetze("# Geld: ", "# Geld: 99999");
    ersetze("# Takte: ", "# Takte: 1");
    std::ofstream(fluege / "flug-999999-20990101-000000-000.txt") << text;

    const std::vector<Bestleistung> beste = buch.bestleistungen();
    ASSERT_EQ(beste.size(), 1u) << "only the real win";
    EXPECT_EQ(beste[0].eintrag.datei, echt.eintrag->datei);
    EXPECT_TRUE(beste[0].meistesGeld && beste[0].schnellsterSieg);
    EXPECT_EQ(buch.schnellsterSieg(sieg.kopf.sha256)->datei, echt.eintrag->datei);

    // Played again, the real win is no new best; after 50 more games the forgery is gone, the real best stays.
    EXPECT_FALSE(buch.speichere(sieg).neuesGeld);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(buch.speichere(abgebrochen(sieg, 1)).eintrag);
    EXPECT_TRUE(fs::exists(echt.eintrag->datei));
    EXPECT_FALSE(fs::exists(fluege / "flug-999999-20990101-000000-000.txt"));
}

// What was checked is remembered by the record's SHA-256: the next start plays no best again
// (here its level is gone, so playing it could not confirm it), and a record changed since is
// checked anew.
TEST_F(Flugbuchfall, GepruefteSiegeWerdenNichtNochmalGespielt)
{
    const Flugbuch::Speicherung echt = buch.speichere(sieg);
    ASSERT_TRUE(echt.eintrag && echt.eintrag->kopf.geprueft);
    ASSERT_EQ(buch.bestleistungen().size(), 1u);
    fs::rename(sieg.levelPfad, ordner / "weg.qv");

    EXPECT_EQ(Flugbuch(fluege).bestleistungen().size(), 1u) << "believed without playing it";
    std::string text = leseDatei(echt.eintrag->datei);
    text.insert(text.find("start\n"), "# ein Kommentar\n");
    std::ofstream(echt.eintrag->datei, std::ios::trunc) << text;
    EXPECT_TRUE(Flugbuch(fluege).bestleistungen().empty()) << "changed, checked anew: its level is gone";
}

// A claimed win is played for at most the ticks it claims (and never one that claims more than a
// day of play): a script that would run for 2^31 periods can't hold up the best list.
TEST_F(Flugbuchfall, EinEndloserSiegHaeltNichtAuf)
{
    fs::create_directories(fluege);
    for (const char* takte : {"1000000", "9000000000"}) {
        std::ofstream(fluege / (std::string("flug-000001-20250601-100000-") + (takte[0] == '1' ? "001" : "002") + ".txt"))
            << "# Quorvel-Flug\n# Level: 01-weite.qv\n# SHA-256: " << sieg.kopf.sha256
            << "\n# Datum: 2025-06-01T10:00:00.000Z\n# Ergebnis: gewonnen\n# Geld: 5\n# Takte: " << takte
            << "\n# Geprüft: ja\nload " << sieg.levelPfad << "\nstart\npause\ntick 2147483647\ntick 2147483647\n";
    }
    EXPECT_TRUE(buch.bestleistungen().empty());
}

// The store reads a file's first KopfGrenze + 1 bytes, the watch and the fuzz target the whole
// text: both find the same header, whatever lies around the limit.
TEST_F(Flugbuchfall, KopfGleichGelesenWieVielAuchGelesenWird)
{
    const std::string kopf = "# Quorvel-Flug\n# Datum: 2025-06-01T10:00:00.000Z\n# Ergebnis: verloren\n";
    const auto auffuellen = [&](std::size_t bis, const std::string& dann, const std::string& anfang = "") {
        std::string text = anfang.empty() ? kopf : anfang;
        while (text.size() + 8 < bis)
            text += "# " + std::string(std::min<std::size_t>(60, bis - text.size() - 8), 'x') + "\n";
        text += std::string(bis - text.size(), ' ');
        return text + dann;
    };
    const std::pair<const char*, std::string> faelle[] = {
        {"header, then a load line of 5000 bytes", kopf + "load /" + std::string(5000, 'a') + "\nstart\n"},
        {"header up to 4095, then load", auffuellen(KopfGrenze - 1, "load x\n")},
        {"header up to 4096, then load", auffuellen(KopfGrenze, "load x\n")},
        {"header up to 4097, then load", auffuellen(KopfGrenze + 1, "load x\n")},
        {"the result only after 4 KB of comments", auffuellen(KopfGrenze + 10, "\n# Ergebnis: gewonnen\nload x\n")},
        {"the date only after 4 KB of comments",
         auffuellen(KopfGrenze + 10, "\n# Datum: 2025-06-01T10:00:00.000Z\nload x\n", "# Quorvel-Flug\n# Ergebnis: verloren\n")},
        {"blanks across the limit, then load", auffuellen(KopfGrenze - 3, "          load x\n")},
        {"a comment across the limit", auffuellen(KopfGrenze - 3, "#######\nload x\n")},
        {"only the header, ending at 4096", auffuellen(KopfGrenze - 1, "\n")},
        {"only the header, ending at 4097", auffuellen(KopfGrenze, "\n")},
    };
    fs::create_directories(fluege);
    for (const auto& [was, text] : faelle) {
        SCOPED_TRACE(was);
        std::ofstream(fluege / "flug-kopf.txt", std::ios::trunc) << text;
        EXPECT_EQ(buch.fluege().size(), leseKopf(text) ? 1u : 0u);
    }
    EXPECT_TRUE(leseKopf(faelle[0].second)) << "a long level path is no long header";
    EXPECT_FALSE(leseKopf(faelle[4].second)) << "a header longer than the limit is no header";
}

} // namespace
} // namespace quorvel::stoerfall
