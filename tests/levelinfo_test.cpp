// A level's [Info]: the texts it gives, bad bytes, files that aren't, and the game reading a level as if it had none.
#include "level/levelinfo.h"
#include "level/levelleser.h"
#include "testhilfe/dateiinhalt.h"
#include "testhilfe/tempordner.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <array>

namespace quorvel {
namespace {

using namespace std::string_literals;

using quorvel::test::liesDatei;

TEST(LevelInfo, texte)
{
    const struct {
        const char* was;
        std::string text;
        std::array<std::string, 4> info; // name, beschreibung, kapitel, autor
    } faelle[] = {
        {"all four", "[Info]\nName=Die Weite\nBeschreibung=Ein langer Flug.\nKapitel=Anflug\nAutor=Quorvel\n",
         {"Die Weite", "Ein langer Flug.", "Anflug", "Quorvel"}},
        {"no section", "[Level]\nBitmap=a.jpg\n", {}},
        {"empty text", "", {}},
        {"some keys", "[Info]\nKapitel=Stadt\n", {"", "", "Stadt", ""}},
        {"any case", "[iNFO]\nNAME=a\nbeschreibung=b\nkApItEl=c\nAUTOR=d\n", {"a", "b", "c", "d"}},
        {"blanks, quotes, CR LF", "  [ Info ]  \r\n  Name  =  \" Zwei  Worte \" \r\nAutor='x'\r\n",
         {" Zwei  Worte ", "", "", "x"}},
        {"first key counts", "[Info]\nName=erst\nName=dann\nName\n", {"erst", "", "", ""}},
        {"a key alone is empty and hides a later one", "[Info]\nName\nName=spaet\n", {}},
        {"first section counts", "[Info]\nName=a\n[Info]\nName=b\nAutor=c\n", {"a", "", "", ""}},
        {"a key of another section", "[Level]\nName=nein\n[Info]\nAutor=ja\n[Kollision]\nKapitel=nein\n",
         {"", "", "", "ja"}},
        {"keys before any section", "Name=nein\n[Info]\n", {}},
        {"comments", "[Info]\n; Name=nein\nName=a ; b\n", {"a ; b", "", "", ""}},
        {"umlauts stay", "[Info]\nName=Über den Dächern\n", {"Über den Dächern", "", "", ""}},
        {"bytes that are no UTF-8", "[Info]\nName=a\xFF" "b\xC3\n", {"a\uFFFDb\uFFFD", "", "", ""}},
        {"overlong form and surrogate", "[Info]\nName=\xC0\xAF\xED\xA0\x80\n",
         {"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "", "", ""}},
        {"control characters", "[Info]\nName=a\tb\x01" "c\x7F" "d\0e\n"s, {"a b c d e", "", "", ""}},
        {"a long value is cut", "[Info]\nName=" + std::string(5000, 'x') + "\n", {std::string(2047, 'x'), "", "", ""}},
    };
    for (const auto& fall : faelle) {
        const LevelInfo info = leseLevelInfo(fall.text);
        EXPECT_EQ((std::array{info.name, info.beschreibung, info.kapitel, info.autor}), fall.info) << fall.was;
        EXPECT_EQ(info.nameEn + info.beschreibungEn + info.kapitelEn, "") << fall.was;
    }
}

// The English keys beside the German ones: read by their own names, shown instead of the German in
// English where given, the German kept where not.
TEST(LevelInfo, englischeSchluessel)
{
    const LevelInfo info = leseLevelInfo("[Info]\nName=Die Weite\nname[EN]=The Expanse\nBeschreibung=Lang.\n"
                                         "Kapitel=Anflug\nKapitel[en]=Approach\nKapitel[en]=zweiter\nName[fr]=x\n"
                                         "Autor=Quorvel\n");
    EXPECT_EQ(info.name, "Die Weite");
    EXPECT_EQ(info.nameEn, "The Expanse");
    EXPECT_EQ(info.beschreibungEn, "");
    EXPECT_EQ(info.kapitelEn, "Approach") << "the first line of a key counts";
    const LevelInfo englisch = inSprache(info, "en");
    EXPECT_EQ(englisch.name, "The Expanse");
    EXPECT_EQ(englisch.beschreibung, "Lang.") << "none in English: the German";
    EXPECT_EQ(englisch.kapitel, "Approach");
    EXPECT_EQ(englisch.autor, "Quorvel");
    EXPECT_EQ(inSprache(info, "de"), info);
}

TEST(LevelInfo, ausDatei)
{
    const test::TempOrdner ordner("levelinfo");
    const std::string level = ordner.schreibe("a.qv", "[Level]\nBitmap=a.jpg\n[Info]\nName=Aus der Datei\n");
    EXPECT_EQ(leseLevelInfoDatei(level).name, "Aus der Datei");
    EXPECT_EQ(leseLevelInfoDatei(level, 20).name, "") << "only the first 20 bytes are read";

    std::filesystem::create_directory(ordner.pfad("ordner.qv"));
    ASSERT_EQ(::mkfifo(ordner.pfad("fifo.qv").c_str(), 0600), 0);
    for (const char* name : {"fehlt.qv", "ordner.qv", "fifo.qv"})
        EXPECT_EQ(leseLevelInfoDatei(ordner.pfad(name)), LevelInfo{}) << name; // a FIFO must not block
}

// The game reads a level with [Info] exactly as the same level without it, wherever the
// section stands and whatever keys it holds, even keys of the level's own sections.
TEST(LevelInfo, spielLiestLevelWieOhne)
{
    const std::string level = "[Level]\nBitmap=a.jpg\n[2]\nLeft=40\ntop=450\n[Kollision]\nAnzahl=0\n"
                              "0_l=1\n0_t=2\n0_r=3\n0_b=4\n";
    const std::string info = "[Info]\nName=N\nName[en]=E\nBitmap=b.jpg\nLeft=7\ntop=8\nAnzahl=9\n0_l=10\n1_t=11\n";
    const LevelInhalt ohne = leseLevelInhalt(level);
    EXPECT_EQ(leseLevelInhalt(info + level), ohne);
    EXPECT_EQ(leseLevelInhalt(level + info), ohne);
    EXPECT_EQ(leseLevelInhalt("[Level]\nBitmap=a.jpg\n" + info + level.substr(21)), ohne);
    EXPECT_EQ(leseLevelInfo(level + info).name, "N");
}

// Every shipped level: its [Info] names it and its chapter, and the game's reading of the
// file is the same with the section cut out.
TEST(LevelInfo, mitgelieferteLevel)
{
    int gezaehlt = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(QUORVEL_LEVELS_DIR)) {
        if (eintrag.path().extension() != ".qv")
            continue;
        ++gezaehlt;
        const std::string text = liesDatei(eintrag.path());
        const LevelInfo info = leseLevelInfo(text);
        EXPECT_FALSE(info.name.empty()) << eintrag.path();
        EXPECT_FALSE(info.kapitel.empty()) << eintrag.path();
        EXPECT_FALSE(info.nameEn.empty()) << eintrag.path();
        EXPECT_FALSE(info.beschreibungEn.empty()) << eintrag.path();
        EXPECT_FALSE(info.kapitelEn.empty()) << eintrag.path();
        const std::size_t anfang = text.find("\n[Info]\n");
        ASSERT_NE(anfang, std::string::npos) << eintrag.path();
        const std::size_t ende = text.find("\n[", anfang + 1);
        const std::string ohne = text.substr(0, anfang + 1) + (ende == std::string::npos ? "" : text.substr(ende + 1));
        EXPECT_EQ(leseLevelInhalt(text), leseLevelInhalt(ohne)) << eintrag.path();
    }
    EXPECT_GE(gezaehlt, 8);
}

} // namespace
} // namespace quorvel
