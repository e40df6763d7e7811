// Fault cases of a file size limit (ulimit -f) on the real programs, each started by a shell as a terminal would: a failed write with its message and exit status 1, never SIGXFSZ.
#include "hilfe.h"

#include "level/atomar.h"
#include "paket/installation.h"
#include "paket/paket.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <set>

#include <signal.h>
#include <unistd.h>

namespace quorvel::stoerfall {
namespace {

namespace fs = std::filesystem;

const std::string LevelOrdner = QUORVEL_LEVELS_DIR;

// Every name below the folder, hidden ones too.
std::set<std::string> allesIn(const fs::path& ordner)
{
    std::set<std::string> namen;
    std::error_code fehler;
    for (fs::recursive_directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        namen.insert(fs::relative(it->path(), ordner).string());
    return namen;
}

class Dateigroesse : public ::testing::Test {
protected:
    // The command under a limit of 64 blocks of 512 bytes (32 KB), stdout and stderr into files.
    int unterGrenze(const std::string& befehl)
    {
        return fuehreAus("ulimit -f 64 && exec " + befehl + " >" + inAnfuehrung(aus.string()) + " 2>" +
                         inAnfuehrung(fehler.string()));
    }

    QTemporaryDir tmp;
    const fs::path ordner = tmp.path().toStdString();
    const fs::path aus = ordner / "aus.txt";
    const fs::path fehler = ordner / "fehler.txt";
};

// Without the mend a program dies of the signal: the shell's limit is the real one.
TEST_F(Dateigroesse, DieGrenzeIstEcht)
{
    EXPECT_EQ(unterGrenze("head -c 100000 /dev/zero"), 128 + SIGXFSZ) << "a program that doesn't ignore SIGXFSZ dies of it";
}

// "quorvel --paket-installieren": the pack's picture is larger than the limit. The install says
// why and ends with 1; neither the pack's folder nor a work folder is left.
TEST_F(Dateigroesse, PaketInstallation)
{
    paket::Paket p;
    p.manifest.kennung = "gross";
    p.manifest.level = {{"gross.qv", ""}};
    p.eintraege = {{"gross.qv", "[Level]\r\nBitmap=gross.bmp\r\n[2]\r\nLeft=100\r\n"},
                   {"gross.bmp", "BM" + std::string(200000, 'b')}};
    const fs::path datei = ordner / "gross.qvpaket";
    ASSERT_EQ(paket::schreibePaketDatei(datei.string(), p), std::nullopt);
    const fs::path daten = ordner / "daten";
    const fs::path levels = daten / "quorvel" / "levels";
    fs::create_directories(levels);

    const int status = unterGrenze("env XDG_DATA_HOME=" + inAnfuehrung(daten.string()) + " " QUORVEL_SPIEL
                                   " --paket-installieren " + inAnfuehrung(datei.string()));
    EXPECT_EQ(status, 1) << leseDatei(fehler);
    const std::string text = leseDatei(fehler);
    EXPECT_NE(text.find("gross.qvpaket not installed: cannot write: "), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(EFBIG)), std::string::npos) << text;
    EXPECT_EQ(allesIn(levels), std::set<std::string>{}) << "no pack folder, no work folder";
}

// The game on a level under the limit: its sounds (padded into files in memory) can't be written
// whole and play from the built-in ones; it runs, and SIGTERM ends it with status 0, not SIGXFSZ.
TEST_F(Dateigroesse, DasSpielLaeuft)
{
    const pid_t spiel = starteShell("ulimit -f 64 && exec env XDG_DATA_HOME=" + inAnfuehrung((ordner / "daten").string()) +
                                    " XDG_CONFIG_HOME=" + inAnfuehrung((ordner / "config").string()) + " " QUORVEL_SPIEL " " +
                                    inAnfuehrung(LevelOrdner + "/01-weite.qv") + " 2>" + inAnfuehrung(fehler.string()));
    ASSERT_GT(spiel, 0);
    ::usleep(2500 * 1000); // the window is up, the sounds are loaded
    ASSERT_EQ(::kill(spiel, SIGTERM), 0);
    EXPECT_EQ(warteAuf(spiel), 0) << leseDatei(fehler);
}

// The editor's command line: the painted picture (1.2 MB) or the pack can't be written. Each says
// why and ends with 1; the level and its picture stay byte for byte, nothing is left beside them.
TEST_F(Dateigroesse, EditorBefehlszeile)
{
    const fs::path level = ordner / "04-stapel.qv", bild = ordner / "04-stapel.bmp";
    fs::copy_file(LevelOrdner + "/04-stapel.qv", level);
    fs::copy_file(LevelOrdner + "/04-stapel.bmp", bild);
    const std::set<std::string> vorher = allesIn(ordner);
    const std::string levelVorher = leseDatei(level), bildVorher = leseDatei(bild);

    const struct {
        std::string argumente;
        std::string meldung;
    } faelle[] = {
        {"--male-hintergrund " + inAnfuehrung(level.string()), "04-stapel.qv not painted: "},
        {"--paket " + inAnfuehrung((ordner / "stapel.qvpaket").string()) + " " + inAnfuehrung(level.string()),
         "stapel.qvpaket not written: "},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.argumente);
        const int status = unterGrenze(std::string(QUORVEL_EDITOR) + " " + fall.argumente);
        EXPECT_EQ(status, 1) << leseDatei(fehler);
        const std::string text = leseDatei(fehler);
        EXPECT_NE(text.find(fall.meldung), std::string::npos) << text;
        EXPECT_NE(text.find(std::strerror(EFBIG)), std::string::npos) << text;
        EXPECT_EQ(leseDatei(level), levelVorher);
        EXPECT_EQ(leseDatei(bild), bildVorher);
        std::set<std::string> nachher = allesIn(ordner);
        nachher.erase("aus.txt");
        nachher.erase("fehler.txt");
        EXPECT_EQ(nachher, vorher) << "no temporary file is left";
    }
}

// quorvel-levelbau: the level's picture can't be written; it says so and ends with 1.
TEST_F(Dateigroesse, Levelbau)
{
    const fs::path ziel = ordner / "ziel";
    fs::create_directories(ziel);
    const int status = fuehreAus("ulimit -f 8 && exec " QUORVEL_LEVELBAU " -o " + inAnfuehrung(ziel.string()) + " " +
                                 inAnfuehrung(LevelOrdner + "/src/01-weite.txt") + " 2>" + inAnfuehrung(fehler.string()));
    EXPECT_EQ(status, 1) << leseDatei(fehler);
    EXPECT_NE(leseDatei(fehler).find(std::strerror(EFBIG)), std::string::npos) << leseDatei(fehler);
    for (const std::string& name : allesIn(ziel))
        EXPECT_FALSE(name.starts_with(TempVorsilbe)) << name;
}

} // namespace
} // namespace quorvel::stoerfall
