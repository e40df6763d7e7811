// Level packs made by the editor: each level with its picture and scripts, installed by the game byte for byte.
#include "editor/paketbau.h"

#include "level/levelleser.h"
#include "paket/installation.h"
#include "testhilfe/dateiinhalt.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;

using quorvel::test::liesDatei;

int fuehreAus(const std::string& befehl)
{
    const int status = std::system(befehl.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file's text with one part replaced.
std::string ersetzt(std::string text, const std::string& alt, const std::string& neu)
{
    const std::size_t ort = text.find(alt);
    EXPECT_NE(ort, std::string::npos) << alt;
    return ort == std::string::npos ? text : text.replace(ort, alt.size(), neu);
}

// Two levels of a maker: one (a shipped level under another name) with its picture beside it and
// both scripts, which win it; one whose picture lies in a folder and has the same name as another
// picture.
struct Werkstatt {
    test::TempOrdner ordner{"paketbau"};
    Werkstatt()
    {
        fs::create_directories(ordner.pfad() / "level" / "bilder");
        const fs::path levels = QUORVEL_LEVELS_DIR;
        ordner.schreibe("level/rand.qv", ersetzt(liesDatei(levels / "01-weite.qv"), "Bitmap=01-weite.jpg", "Bitmap=rand.bmp"));
        ordner.schreibe("level/rand.bmp", "BM rand");
        ordner.schreibe("level/rand-sieg.txt", ersetzt(liesDatei(levels / "01-weite-sieg.txt"), "load 01-weite.qv", "load rand.qv"));
        ordner.schreibe("level/rand-par.txt", ersetzt(liesDatei(levels / "01-weite-par.txt"), "load 01-weite.qv", "load rand.qv"));
        ordner.schreibe("level/kante.qv", "[Level]\nBitmap=bilder/rand.bmp\n[3]\nLeft=7\n");
        ordner.schreibe("level/bilder/rand.bmp", "BM kante");
    }
    std::string pfad(const std::string& name) const { return (ordner.pfad() / name).string(); }
};

TEST(Paketbau, LevelMitBildUndSkripten)
{
    const Werkstatt w;
    const auto gebaut = baueLevelpaket({w.pfad("level/rand.qv"), w.pfad("level/kante.qv")}, "zwei", "Zwei", "A. B.");
    ASSERT_TRUE(std::holds_alternative<paket::Paket>(gebaut)) << beschreibe(std::get<Paketbaufehler>(gebaut));
    const paket::Paket& p = std::get<paket::Paket>(gebaut);
    EXPECT_EQ(p.manifest.kennung, "zwei");
    EXPECT_EQ(p.manifest.name, "Zwei");
    EXPECT_EQ(p.manifest.autor, "A. B.");
    EXPECT_EQ(p.manifest.level, (std::vector<paket::Paketlevel>{{"rand.qv", "Weites Land"}, {"kante.qv", ""}}));
    std::vector<std::string> namen;
    for (const paket::Eintrag& e : p.eintraege)
        namen.push_back(e.name);
    EXPECT_EQ(namen,
              (std::vector<std::string>{"rand.bmp", "rand.qv", "rand-sieg.txt", "rand-par.txt", "kante-rand.bmp",
                                        "kante.qv"}));
    EXPECT_EQ(p.eintrag("rand.qv")->bytes, liesDatei(w.pfad("level/rand.qv"))) << "a level is packed as it is";
    EXPECT_EQ(p.eintrag("kante.qv")->bytes, "[Level]\nBitmap=kante-rand.bmp\n[3]\nLeft=7\n")
        << "only the picture's name changes";
    EXPECT_EQ(p.eintrag("kante-rand.bmp")->bytes, "BM kante");

    const std::pair<std::vector<std::string>, Paketbaufehler::Art> falsch[] = {
        {{w.pfad("level/fehlt.qv")}, Paketbaufehler::Art::LevelUnlesbar},
        {{w.pfad("level/rand.qv"), w.pfad("level/rand.qv")}, Paketbaufehler::Art::NameDoppelt},
        {{w.pfad("level/bilder")}, Paketbaufehler::Art::LevelUnlesbar},
    };
    for (const auto& [level, art] : falsch) {
        const auto f = baueLevelpaket(level, "x", "", "");
        ASSERT_TRUE(std::holds_alternative<Paketbaufehler>(f)) << level.front();
        EXPECT_EQ(std::get<Paketbaufehler>(f).art, art) << level.front();
    }
    fs::remove(w.pfad("level/bilder/rand.bmp"));
    const auto ohneBild = baueLevelpaket({w.pfad("level/kante.qv")}, "x", "", "");
    ASSERT_TRUE(std::holds_alternative<Paketbaufehler>(ohneBild));
    EXPECT_EQ(std::get<Paketbaufehler>(ohneBild).art, Paketbaufehler::Art::BildFehlt);
}

// The editor's --paket, then the game's --paket-installieren: what the maker has is what the player gets.
TEST(Paketbau, VomEditorGepacktVomSpielBytefuerByteInstalliert)
{
    const Werkstatt w;
    const std::string ohneBildschirm = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME='" +
        w.pfad("daten") + "' ";
    ASSERT_EQ(fuehreAus("cd '" + w.pfad("level") + "' && " + ohneBildschirm + "'" QUORVEL_EDITOR "'" +
                        " --paket ../Zwei.qvpaket rand.qv --autor 'A. B.' >/dev/null"),
              0);
    ASSERT_EQ(fuehreAus(ohneBildschirm + "'" QUORVEL_SPIEL "' --paket-installieren '" + w.pfad("Zwei.qvpaket") +
                        "' >/dev/null"),
              0);
    const fs::path installiert = fs::path(w.pfad("daten")) / "quorvel" / "levels" / "Zwei";
    for (const char* datei : {"rand.qv", "rand.bmp", "rand-sieg.txt", "rand-par.txt"})
        EXPECT_EQ(liesDatei(installiert / datei), liesDatei(w.pfad(std::string("level/") + datei))) << datei;
    const auto manifest = paket::leseManifest(liesDatei(installiert / "paket.ini"));
    ASSERT_TRUE(std::holds_alternative<paket::Manifest>(manifest));
    EXPECT_EQ(std::get<paket::Manifest>(manifest).name, "Zwei");
    EXPECT_EQ(std::get<paket::Manifest>(manifest).autor, "A. B.");
}

// A level edited after its scripts were flown: "quorvel-editor --paket" leaves out the scripts that
// no longer win it, says so, and the pack holds no losing script; a script that loads another
// level is no winning script of this one either.
TEST(Paketbau, NurSkripteDieDenLevelGewinnen)
{
    const Werkstatt w;
    const std::string level = liesDatei(w.pfad("level/rand.qv"));
    std::ofstream(w.pfad("level/rand.qv"), std::ios::binary) << ersetzt(level, "[2]\nLeft=80\n", "[2]\nLeft=380\n");
    std::vector<std::string> weggelassen;
    const auto gebaut = baueLevelpaket({w.pfad("level/rand.qv")}, "x", "", "", &weggelassen);
    ASSERT_TRUE(std::holds_alternative<paket::Paket>(gebaut));
    EXPECT_FALSE(std::get<paket::Paket>(gebaut).eintrag("rand-sieg.txt"));
    EXPECT_FALSE(std::get<paket::Paket>(gebaut).eintrag("rand-par.txt"));
    EXPECT_EQ(weggelassen, (std::vector<std::string>{"rand-sieg.txt", "rand-par.txt"}));

    // Back as it was, but the par script flies another file of the same folder.
    std::ofstream(w.pfad("level/rand.qv"), std::ios::binary) << level;
    std::ofstream(w.pfad("level/anders.qv"), std::ios::binary) << level;
    const std::string par = ersetzt(liesDatei(w.pfad("level/rand-par.txt")), "load rand.qv", "load anders.qv");
    std::ofstream(w.pfad("level/rand-par.txt"), std::ios::binary) << par;
    weggelassen.clear();
    const auto wieder = baueLevelpaket({w.pfad("level/rand.qv")}, "x", "", "", &weggelassen);
    ASSERT_TRUE(std::holds_alternative<paket::Paket>(wieder));
    EXPECT_TRUE(std::get<paket::Paket>(wieder).eintrag("rand-sieg.txt"));
    EXPECT_EQ(weggelassen, std::vector<std::string>{"rand-par.txt"});

    // The command line: the pack is written, the script left out named, the installed pack without it.
    std::ofstream(w.pfad("level/rand.qv"), std::ios::binary) << ersetzt(level, "[2]\nLeft=80\n", "[2]\nLeft=380\n");
    const std::string ohneBildschirm = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME='" +
        w.pfad("daten") + "' ";
    ASSERT_EQ(fuehreAus("cd '" + w.pfad("level") + "' && " + ohneBildschirm + "'" QUORVEL_EDITOR "'" +
                        " --paket ../Rand.qvpaket rand.qv >/dev/null 2>'" + w.pfad("fehler.txt") + "'"),
              0);
    EXPECT_NE(liesDatei(w.pfad("fehler.txt")).find("rand-sieg.txt left out"), std::string::npos) << liesDatei(w.pfad("fehler.txt"));
    ASSERT_EQ(fuehreAus(ohneBildschirm + "'" QUORVEL_SPIEL "' --paket-installieren '" + w.pfad("Rand.qvpaket") +
                        "' >/dev/null"),
              0);
    const fs::path installiert = fs::path(w.pfad("daten")) / "quorvel" / "levels" / "Rand";
    EXPECT_TRUE(fs::exists(installiert / "rand.qv"));
    EXPECT_FALSE(fs::exists(installiert / "rand-sieg.txt"));
    EXPECT_FALSE(fs::exists(installiert / "rand-par.txt"));
}

} // namespace
} // namespace quorvel::editor
