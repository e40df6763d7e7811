// The current level file on disk: read again when it changes, defaults when it can't be read.
#include "level/datei.h"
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

// The one reader of whole files: regular files only, a limit, and what a larger file gives.
TEST(Dateilesen, GanzOderMitGrund)
{
    const test::TempOrdner ordner;
    ordner.schreibe("vier", "1234");
    ordner.schreibe("fuenf", "12345");
    std::filesystem::create_directory(ordner.pfad("ordner"));
    ASSERT_EQ(::mkfifo(ordner.pfad("fifo").c_str(), 0600), 0);
    using F = Dateiinhalt::Fehler;
    const struct {
        std::string name;
        Uebergroesse uebergroesse;
        F fehler;
        std::string bytes;
    } faelle[] = {
        {"vier", Uebergroesse::Ablehnen, F::Keiner, "1234"}, // exactly the limit
        {"fuenf", Uebergroesse::Ablehnen, F::ZuGross, ""},
        {"fuenf", Uebergroesse::Anfang, F::Keiner, "1234"},
        {"fehlt", Uebergroesse::Anfang, F::NichtOeffenbar, ""},
        {"ordner", Uebergroesse::Ablehnen, F::NichtOeffenbar, ""},
        {"fifo", Uebergroesse::Ablehnen, F::NichtOeffenbar, ""}, // must not wait for a writer
    };
    for (const auto& fall : faelle) {
        const Dateiinhalt inhalt = leseDatei(ordner.pfad(fall.name), 4, fall.uebergroesse);
        EXPECT_EQ(inhalt.fehler, fall.fehler) << fall.name;
        EXPECT_EQ(inhalt.bytes, fall.bytes) << fall.name;
    }
    EXPECT_EQ(leseDatei(ordner.pfad("fuenf"), 4).groesse, 5u) << "a refused file tells its size";
}

} // namespace
} // namespace quorvel
