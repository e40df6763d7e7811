// The current level file on disk: read again when it changes, defaults when it can't be read.
#include "level/leveldatei.h"
#include "testumgebung.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Leveldatei, liestNeuWennSichDieDateiAendert)
{
    const test::TempOrdner ordner;
    const std::string pfad = ordner.schreibe("a.qv", "[Kollision]\n0_l=1\n");
    Leveldatei datei(pfad);
    const auto erstes = datei.inhalt();
    EXPECT_EQ(erstes->hindernisse.at(0).rechteck.left, 1);
    EXPECT_EQ(datei.inhalt(), erstes) << "an unchanged file is not read again";

    ordner.schreibe("a.qv", "[Kollision]\n0_l=2\n"); // same size: the time or identity tells
    struct timespec zeiten[2] = {{0, UTIME_OMIT}, {12345, 0}};
    ::utimensat(AT_FDCWD, pfad.c_str(), zeiten, 0);
    EXPECT_EQ(datei.inhalt()->hindernisse.at(0).rechteck.left, 2);
    EXPECT_EQ(erstes->hindernisse.at(0).rechteck.left, 1) << "a holder keeps what it read";

    const std::string anderer = ordner.schreibe("b.qv", "[Kollision]\n0_l=3\n");
    std::filesystem::rename(anderer, pfad); // a new file under the old name
    EXPECT_EQ(datei.inhalt()->hindernisse.at(0).rechteck.left, 3);

    std::filesystem::remove(pfad);
    EXPECT_TRUE(datei.inhalt()->hindernisse.empty()) << "a vanished file reads as empty";
}

TEST(Leveldatei, wasKeineDateiIstGibtVorgaben)
{
    const test::TempOrdner ordner;
    std::filesystem::create_directory(ordner.pfad("ordner.qv"));
    ASSERT_EQ(::mkfifo(ordner.pfad("fifo.qv").c_str(), 0600), 0);
    for (const std::string name : {"fehlt.qv", "ordner.qv", "fifo.qv"}) {
        Leveldatei datei(ordner.pfad(name)); // a FIFO must not block
        EXPECT_EQ(datei.inhalt()->pads[0], (Punkt{5, 5})) << name;
        EXPECT_EQ(datei.inhalt()->anzahl, 0) << name;
    }
}

} // namespace
} // namespace quorvel
