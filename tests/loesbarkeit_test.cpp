// Proving a level winnable: the winning script written and read back, and every shipped level's script flown through the game.
#include "editor/dateinamen.h"
#include "editor/loesbarkeit.h"

#include "game/levelinhalt.h"
#include "level/levelleser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorvel::editor {
namespace {

std::string leseDatei(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// The files beside a level: the winning flight and the waypoints take the name without its last
// extension; a level never saved has a name of its own.
TEST(Dateinamen, NebenDemLevel)
{
    EXPECT_EQ(siegflugPfad("/a/b/mein level.qv"), "/a/b/mein level-sieg.txt");
    EXPECT_EQ(siegflugPfad("/a/b/stapel.alt.qv"), "/a/b/stapel.alt-sieg.txt");
    EXPECT_EQ(siegflugPfad("ohne"), "ohne-sieg.txt");
    EXPECT_EQ(wegeKandidaten("/a/x.qv"),
              (std::vector<std::filesystem::path>{"/a/x-wege.txt", "/a/src/x.txt"}));
    EXPECT_EQ(levelDateiname("/a/x.qv"), "x.qv");
    EXPECT_EQ(levelDateiname({}), "neuer-level.qv");
}

TEST(Loesbarkeit, siegSkriptLiestSichZurueck)
{
    const std::vector<Tastenschritt> folge{{{false, false, true}, 12}, {{true, false, false}, 1}, {{}, 400}, {{false, true, true}, 3}};
    const std::string skript = siegSkript("mein level.qv", folge);
    EXPECT_EQ(skript, "# Flies the whole route of mein level.qv and wins (found by quorvel-editor).\n"
                      "load mein level.qv\nstart\ntick 12 U\ntick 1 L\ntick 400 -\ntick 3 RU\n");
    const auto gelesen = leseSiegFolge(skript);
    ASSERT_TRUE(std::holds_alternative<std::vector<Tastenschritt>>(gelesen));
    EXPECT_EQ(std::get<std::vector<Tastenschritt>>(gelesen), folge);
}

TEST(Loesbarkeit, fremdeSkripteWerdenAbgewiesen)
{
    for (const char* skript : {"load a.qv\ntick 3 L\n", "start\npause\ntick\n", "start\ntick 2 Q\n", "load a.qv\n", "",
                               "start\ntick 1\nload b.qv\n"}) {
        const auto gelesen = leseSiegFolge(skript);
        EXPECT_TRUE(std::holds_alternative<std::string>(gelesen)) << skript;
    }
}

// The shipped scripts, flown through the game: a win without a crash, the taxi landed on pad 6.
TEST(Loesbarkeit, mitgelieferteSiegflugeGewinnen)
{
    int gezaehlt = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(QUORVEL_LEVELS_DIR)) {
        if (eintrag.path().extension() != ".qv")
            continue;
        ++gezaehlt;
        const std::filesystem::path skript =
            eintrag.path().parent_path() / (eintrag.path().stem().string() + "-sieg.txt");
        const auto folge = leseSiegFolge(leseDatei(skript));
        ASSERT_TRUE(std::holds_alternative<std::vector<Tastenschritt>>(folge)) << skript;
        const Flugbahn flug = fliegeNach(eintrag.path().string(), std::get<std::vector<Tastenschritt>>(folge));
        EXPECT_TRUE(flug.gewonnen) << eintrag.path();
        EXPECT_EQ(flug.abstuerze, 0) << eintrag.path();
        ASSERT_GT(flug.bahn.size(), 100u);
        // The last place is the landing on pad 6, not the start the game puts the taxi back to.
        const Rechteck pad6 = rechteckAus(leseLevelInhalt(leseDatei(eintrag.path())).pads[4], PadBreite, PadHoehe);
        EXPECT_TRUE(Ueberlappen(fussRechteck(flug.bahn.back()), pad6)) << eintrag.path();
    }
    EXPECT_GE(gezaehlt, 8);
}

TEST(Loesbarkeit, flugOhneTastenGewinntNicht)
{
    const std::filesystem::path level = std::filesystem::path(QUORVEL_LEVELS_DIR) / "01-weite.qv";
    const Flugbahn flug = fliegeNach(level.string(), {{{}, 200}});
    EXPECT_FALSE(flug.gewonnen);
    EXPECT_EQ(flug.bahn.size(), 200u);
    EXPECT_EQ(flug.bahn.front(), (Punkt{363, 4})) << "the first tick lets the taxi fall from rest";
}

} // namespace
} // namespace quorvel::editor
