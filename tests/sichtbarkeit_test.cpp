// Whether the picture shows the obstacles: no alarm on the shipped levels, one for an obstacle in the sky and for bare rock.
#include "editor/bildmalen.h"
#include "editor/hintergrund.h"
#include "editor/leveldokument.h"
#include "editor/sichtbarkeit.h"

#include "level/datei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;

// Every level in levels/, with its picture as the game loads it.
TEST(Sichtbarkeit, GelieferteLevelOhneFehlalarm)
{
    int level = 0;
    double hoechster = 0;
    for (const auto& e : fs::directory_iterator(QUORVEL_LEVELS_DIR)) {
        if (e.path().extension() != ".qv")
            continue;
        SCOPED_TRACE(e.path().filename().string());
        ++level;
        const LevelDokument d(leseDatei(e.path().string(), MaxLevelGroesse).bytes);
        const Hintergrund h = ladeHintergrund(e.path().string(), d.inhalt().bitmap);
        ASSERT_TRUE(h.bild) << h.stand.text;
        const std::vector<Hindernis> hindernisse = d.hindernisse();
        const Sichtbarkeit s = pruefeSichtbarkeit(*h.bild, hindernisse);
        EXPECT_TRUE(s.unsichtbar.empty()) << "obstacle " << s.unsichtbar.front() << " said to be invisible";
        for (const Rechteck& r : s.festOhneHindernis)
            ADD_FAILURE() << "free space said to look solid: " << r.left << " " << r.top << " " << r.right << " "
                          << r.bottom;
        for (std::size_t i = 0; i < hindernisse.size(); ++i)
            hoechster = std::max(hoechster, himmelsAnteil(*h.bild, hindernisse, i).value_or(0));
    }
    EXPECT_GE(level, 8);
    std::printf("%d levels: at most %.1f %% of an obstacle's pixels look like the sky around it\n", level,
                100 * hoechster);
}

// A new level's ground and sky, with a rock drawn over the open sky.
TEST(Sichtbarkeit, HindernisImFreienHimmelUndFelsOhneHindernis)
{
    LevelDokument d = LevelDokument::vorlage();
    const Bild bild = neuesLevelbild(d.hindernisse());
    ASSERT_EQ(pruefeSichtbarkeit(bild, d.hindernisse()), Sichtbarkeit{}) << "a new level shows its ground";

    const std::int32_t fels = *d.fuegeHindernisHinzu({300, 200, 420, 260});
    const std::int32_t streifen = *d.fuegeHindernisHinzu({600, 100, 608, 300});
    EXPECT_EQ(pruefeSichtbarkeit(bild, d.hindernisse()).unsichtbar, (std::vector<std::int32_t>{fels, streifen}));
    for (const Malstilzeile& stil : Malstile) {
        SCOPED_TRACE(stil.wort);
        const Bild gemalt = maleHindernisse(malgrund(&bild), d.hindernisse(), stil.stil);
        EXPECT_EQ(pruefeSichtbarkeit(gemalt, d.hindernisse()), Sichtbarkeit{}) << "painted, they show";

        // The rock without its obstacle: an area of the free space looks solid, where the rock is.
        LevelDokument ohne = d;
        ohne.loescheHindernis(fels);
        const Sichtbarkeit s = pruefeSichtbarkeit(gemalt, ohne.hindernisse());
        EXPECT_TRUE(s.unsichtbar.empty());
        ASSERT_EQ(s.festOhneHindernis.size(), 1u);
        const Rechteck& r = s.festOhneHindernis[0];
        EXPECT_TRUE(r.left >= 290 && r.top >= 190 && r.right <= 430 && r.bottom <= 270 && r.right - r.left >= 100 &&
                    r.bottom - r.top >= 40)
            << r.left << " " << r.top << " " << r.right << " " << r.bottom;
    }
}

} // namespace
} // namespace quorvel::editor
