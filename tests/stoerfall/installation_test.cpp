// Fault cases of installing level packs: installs killed with kill -9, two at once, and what stands where a pack's folder should go.
#include "hilfe.h"

#include "paket/fehlertexte.h"
#include "paket/installation.h"
#include "paket/paket.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <variant>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::stoerfall {
namespace {

namespace fs = std::filesystem;
using paket::Paketfehler;
using Art = Paketfehler::Art;

// A pack of `anzahl` levels named NAME-i.qv, each with a picture of its own of `bytes` random
// bytes (which deflate can't shrink: the pack is as large as what it unpacks to).
paket::Paket paketMit(const std::string& kennung, const std::string& name, int anzahl, std::size_t bytes)
{
    std::mt19937 zufall(static_cast<unsigned>(std::hash<std::string>{}(kennung)));
    paket::Paket p;
    p.manifest.kennung = kennung;
    for (int i = 0; i < anzahl; ++i) {
        const std::string level = name + "-" + std::to_string(i) + ".qv", bild = name + "-" + std::to_string(i) + ".bmp";
        p.manifest.level.push_back({level, ""});
        std::string pixel = "BM";
        pixel.reserve(bytes);
        while (pixel.size() < bytes)
            pixel += static_cast<char>(zufall());
        p.eintraege.push_back({level, "[Level]\r\nBitmap=" + bild + "\r\n[2]\r\nLeft=100\r\n"});
        p.eintraege.push_back({bild, std::move(pixel)});
    }
    return p;
}

std::vector<std::string> arbeitsordnerIn(const fs::path& levels)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(levels, fehler), ende; !fehler && it != ende; it.increment(fehler))
        if (it->path().filename().string().starts_with(paket::ArbeitsVorsilbe))
            namen.push_back(it->path().filename().string());
    return namen;
}

class Installation : public ::testing::Test {
protected:
    // "quorvel --paket-installieren DATEI" with the player's data in `daten`, stdout and stderr into files.
    std::string befehl(const fs::path& datei, const std::string& wer) const
    {
        return "exec env XDG_DATA_HOME=" + inAnfuehrung(daten.string()) + " " QUORVEL_SPIEL " --paket-installieren " +
            inAnfuehrung(datei.string()) + " >" + inAnfuehrung((ordner / (wer + ".aus")).string()) + " 2>" +
            inAnfuehrung((ordner / (wer + ".fehler")).string());
    }
    std::string fehlerVon(const std::string& wer) const { return leseDatei(ordner / (wer + ".fehler")); }

    fs::path schreibePaket(const paket::Paket& p) const
    {
        const fs::path datei = ordner / (p.manifest.kennung + ".qvpaket");
        EXPECT_EQ(paket::schreibePaketDatei(datei.string(), p), std::nullopt);
        return datei;
    }

    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path daten = ordner / "daten";
    const fs::path levels = daten / "quorvel" / "levels";
};

// Installs of a 3 MB pack killed with SIGKILL at random moments in the later two thirds of an
// install's time (the first third is the program's start), ten times: whatever a kill leaves, the
// next install removes; after one good install no work folder is left (one made by hand stands
// for a kill in the middle of writing, should none of the ten have come there).
TEST_F(Installation, KillNeunDannEineGuteInstallation)
{
    const fs::path gross = schreibePaket(paketMit("gross", "gross", 3, 1u << 20));
    const fs::path klein = schreibePaket(paketMit("klein", "klein", 1, 1000));
    // How long an install takes here: the kills fall inside that time.
    const auto anfang = std::chrono::steady_clock::now();
    ASSERT_EQ(fuehreAus(befehl(gross, "mass")), 0) << fehlerVon("mass");
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - anfang);
    std::mt19937 zufall(27);
    int mittendrin = 0;
    for (int runde = 0; runde < 10; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        std::error_code fehler;
        fs::remove_all(levels / "gross", fehler);
        const pid_t kind = starteShell(befehl(gross, "kill"));
        ASSERT_GT(kind, 0);
        ::usleep(static_cast<useconds_t>(dauer.count() / 3 + zufall() % static_cast<unsigned>(2 * dauer.count() / 3 + 1)));
        ::kill(kind, SIGKILL);
        warteAuf(kind);
        mittendrin += arbeitsordnerIn(levels).empty() ? 0 : 1;
        EXPECT_LE(arbeitsordnerIn(levels).size(), 1u) << "each install removed what the kills before it left";
    }
    std::cout << "[          ] " << mittendrin << " of 10 kills left a work folder\n";
    const fs::path halb = levels / (std::string(paket::ArbeitsVorsilbe) + "gross-abc123");
    fs::create_directories(halb);
    std::ofstream(halb / "gross-0.bmp") << "BM";
    ASSERT_EQ(fuehreAus(befehl(klein, "gut")), 0) << fehlerVon("gut");
    EXPECT_EQ(arbeitsordnerIn(levels), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_regular_file(levels / "klein" / "klein-0.qv"));
}

// The game's start removes a work folder that no install owns, once its window is up; one whose
// install runs (it holds the lock on the levels folder) stays.
TEST_F(Installation, DerStartRaeumtAuf)
{
    const fs::path rest = levels / (std::string(paket::ArbeitsVorsilbe) + "alt-x1y2z3");
    fs::create_directories(rest);
    std::ofstream(rest / "halb.bmp") << "BM";
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(daten.string()));
    umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString((ordner / "config").string()));
    const auto starte = [&](QProcess& spiel) {
        spiel.setProcessEnvironment(umgebung);
        spiel.start(QStringLiteral(QUORVEL_SPIEL), {});
        return spiel.waitForStarted(5000);
    };
    const auto warteBis = [](const std::function<bool()>& bedingung) {
        for (int i = 0; i < 100 && !bedingung(); ++i)
            QTest::qWait(50);
        return bedingung();
    };

    {
        // An install running: the folder is locked.
        const int fd = ::open(levels.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX), 0);
        QProcess spiel;
        ASSERT_TRUE(starte(spiel));
        QTest::qWait(2000);
        EXPECT_TRUE(fs::exists(rest)) << "a running install's folder stays";
        spiel.terminate();
        EXPECT_TRUE(spiel.waitForFinished(10000));
        ::close(fd);
    }
    QProcess spiel;
    ASSERT_TRUE(starte(spiel));
    EXPECT_TRUE(warteBis([&] { return !fs::exists(rest); })) << "the start removes what no install owns";
    spiel.terminate();
    EXPECT_TRUE(spiel.waitForFinished(10000));
}

// Two packs of different names, each with a level "gleich-0.qv", installed at once by two
// processes, ten times: exactly one is installed each time, the other refused for the level's name.
TEST_F(Installation, ZweiZugleichEinerGewinnt)
{
    const fs::path a = schreibePaket(paketMit("erster", "gleich", 2, 1u << 20));
    const fs::path b = schreibePaket(paketMit("zweiter", "gleich", 2, 1u << 20));
    for (int runde = 0; runde < 10; ++runde) {
        SCOPED_TRACE("round " + std::to_string(runde));
        std::error_code fehler;
        fs::remove_all(daten, fehler);
        const pid_t erster = starteShell(befehl(a, "a"));
        const pid_t zweiter = starteShell(befehl(b, "b"));
        const int sa = warteAuf(erster), sb = warteAuf(zweiter);
        EXPECT_EQ((sa == 0) + (sb == 0), 1) << "a: " << sa << " " << fehlerVon("a") << "b: " << sb << " " << fehlerVon("b");
        const std::string abgelehnt = sa == 0 ? fehlerVon("b") : fehlerVon("a");
        EXPECT_NE(abgelehnt.find("a level named 'gleich-0.qv' is installed already"), std::string::npos) << abgelehnt;
        EXPECT_NE(fs::exists(levels / "erster"), fs::exists(levels / "zweiter"));
        EXPECT_EQ(arbeitsordnerIn(levels), std::vector<std::string>{});
    }
}

// What stands where the pack's folder should go is named for what it is: a pack's folder, a
// level file of that name, or a file, FIFO or link; a pack file over the limit is too large a file.
TEST_F(Installation, WasAmZielStehtWirdBenannt)
{
    fs::create_directories(levels);
    struct Fall {
        const char* was;
        std::string kennung;
        std::function<void(const fs::path&)> lege;
        Art art;
        std::string detail;
        std::string englisch;
    };
    const std::string ziel = (levels / "ziel").string();
    const std::vector<Fall> faelle = {
        {"a pack's folder", "ziel", [](const fs::path& p) { fs::create_directory(p); }, Art::Installiert, ziel,
         "a pack is installed as '" + ziel + "' already"},
        {"a file", "ziel", [](const fs::path& p) { std::ofstream(p) << "x"; }, Art::ZielBelegt, ziel,
         "'" + ziel + "' is taken by a file, FIFO or link, not a pack's folder"},
        {"a FIFO", "ziel", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, Art::ZielBelegt, ziel, ""},
        {"a link to a folder", "ziel", [&](const fs::path& p) { fs::create_directory_symlink(ordner, p); }, Art::ZielBelegt,
         ziel, ""},
        {"a dangling link", "ziel", [](const fs::path& p) { fs::create_symlink("/nirgends", p); }, Art::ZielBelegt, ziel, ""},
        {"a level file", "alt.qv", [](const fs::path& p) { std::ofstream(p) << "[2]\n"; }, Art::KennungIstLevel, "alt.qv",
         "the pack's folder would have the name of the level file 'alt.qv'"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        fs::remove_all(levels);
        fs::create_directories(levels);
        fall.lege(levels / fall.kennung);
        const auto ergebnis = paket::installiere(paketMit(fall.kennung, "neu", 1, 100), levels);
        ASSERT_TRUE(std::holds_alternative<Paketfehler>(ergebnis));
        EXPECT_EQ(std::get<Paketfehler>(ergebnis), (Paketfehler{fall.art, fall.detail}));
        if (!fall.englisch.empty()) {
            EXPECT_EQ(paket::beschreibe(std::get<Paketfehler>(ergebnis)), fall.englisch);
        }
        EXPECT_EQ(arbeitsordnerIn(levels), std::vector<std::string>{});
    }

    // A pack file of 100 MB and one byte (sparse: nothing of it is read).
    const fs::path riesig = ordner / "riesig.qvpaket";
    std::ofstream(riesig).close();
    fs::resize_file(riesig, (100u << 20) + 1);
    const auto gelesen = paket::lesePaketDatei(riesig.string());
    ASSERT_TRUE(std::holds_alternative<Paketfehler>(gelesen));
    EXPECT_EQ(std::get<Paketfehler>(gelesen), (Paketfehler{Art::DateiZuGross, "104857600"}));
    EXPECT_EQ(paket::beschreibe(std::get<Paketfehler>(gelesen)), "the pack's file is larger than 104857600 bytes");
    EXPECT_STREQ(paket::fehlermuster(Art::DateiZuGross), "Die Paketdatei ist größer als %1 Bytes.");
}

} // namespace
} // namespace quorvel::stoerfall
