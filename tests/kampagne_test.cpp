// The campaign: kampagne.txt's lines, chapters from the levels' [Info], and the shipped campaign listing every level once.
#include "level/kampagne.h"
#include "testhilfe/tempordner.h"

#include <sys/stat.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using namespace std::string_literals;

// Keeps the order of the list, so a comparison with the result checks both which names were
// accepted and their sequence.
std::vector<std::string> namen(const Kampagnenliste& liste)
{
    std::vector<std::string> n;
    for (const Kampagnenzeile& z : liste.level)
        n.push_back(z.name);
    return n;
}

TEST(Kampagne, zeilen)
{
    const Kampagnenliste liste = leseKampagnenliste("; Die Kampagne\n"
                                                    "01-weite\r\n"
                                                    "  02 stadt\t ; mit Blank im Namen\n"
                                                    "\n"
                                                    "   ; nur Kommentar\n"
                                                    "03-über\n"
                                                    "01-weite\n"
                                                    "../geheim\n"
                                                    ".versteckt\n"
                                                    "a/b\n"
                                                    "a\\b\n"
                                                    "a\x01z\n"
                                                    "a\rz\n"
                                                    + std::string(201, 'x') + "\n"
                                                    + std::string(200, 'y'));
    EXPECT_EQ(namen(liste), (std::vector<std::string>{"01-weite", "02 stadt", "03-über", std::string(200, 'y')}));
    EXPECT_EQ(liste.level[1].zeile, 3u);
    EXPECT_EQ(liste.level[3].zeile, 15u) << "the last line needs no line end";
    std::vector<std::size_t> zeilen;
    for (const Kampagnenproblem& p : liste.probleme)
        zeilen.push_back(p.zeile);
    EXPECT_EQ(zeilen, (std::vector<std::size_t>{7, 8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(liste.probleme[0].text, "the level 01-weite is listed already");
    EXPECT_TRUE(leseKampagnenliste("").level.empty());
    // The explicit length of 5 keeps the leading zero byte, at which a plain C string would end.
    // It also cuts the last line end, leaving one bad line and the comment ";;".
    EXPECT_TRUE(leseKampagnenliste(std::string("\0\xff\n;;\n", 5)).probleme.size() == 1);
}

class KampagnenOrdner : public ::testing::Test {
protected:
    void level(const std::string& name, const std::string& kapitel)
    {
        // An empty kapitel leaves the key out altogether instead of writing it without a value.
        ordner.schreibe(name + ".qv", "[Level]\nBitmap=" + name + ".jpg\n[Info]\nName=Level " + name +
                                          (kapitel.empty() ? "" : "\nKapitel=" + kapitel) + "\n");
    }
    // Reads the folder anew on each call, so a test can change files between two calls.
    Kampagne lies() const { return leseKampagne(ordner.pfad().string()); }

    test::TempOrdner ordner{"kampagne"};
};

// Flattens a campaign into nested pairs that one EXPECT_EQ can compare, keeping the order of
// chapters and of levels within them.
std::vector<std::pair<std::string, std::vector<std::string>>> uebersicht(const Kampagne& k)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> u;
    for (const Kapitel& kapitel : k.kapitel) {
        u.push_back({kapitel.name, {}});
        for (const Kampagnenlevel& l : kapitel.level)
            u.back().second.push_back(l.basisname);
    }
    return u;
}

TEST_F(KampagnenOrdner, kapitelInDerReihenfolgeIhresErstenLevels)
{
    level("a", "Anflug");
    level("b", "Anflug");
    level("c", "Stadt");
    level("d", "");
    level("e", "Meisterstück");
    // Differs from both the alphabet and the order of writing, so only this file can explain the
    // result: c opens "Stadt" first, then b comes before a in "Anflug".
    ordner.schreibe("kampagne.txt", "c\nb\na\nd\ne\n");
    const Kampagne k = lies();
    EXPECT_TRUE(k.probleme.empty());
    using U = decltype(uebersicht(k));
    EXPECT_EQ(uebersicht(k), (U{{"Stadt", {"c"}}, {"Anflug", {"b", "a"}}, {"", {"d"}}, {"Meisterstück", {"e"}}}));
    EXPECT_EQ(k.kapitel[1].level[0].info.name, "Level b");
}

TEST_F(KampagnenOrdner, fehlendeLevelUndVerstreuteKapitel)
{
    level("a", "Anflug");
    level("b", "Stadt");
    level("c", "Anflug");
    // The name fits a level file, so a check for mere existence would accept it.
    std::filesystem::create_directory(ordner.pfad("ordner.qv"));
    ordner.schreibe("kampagne.txt", "a\nfehlt\nb\nordner\nc\n");
    const Kampagne k = lies();
    using U = decltype(uebersicht(k));
    EXPECT_EQ(uebersicht(k), (U{{"Anflug", {"a", "c"}}, {"Stadt", {"b"}}}));
    ASSERT_EQ(k.probleme.size(), 3u);
    EXPECT_EQ(k.probleme[0].zeile, 2u);
    EXPECT_EQ(k.probleme[1].zeile, 4u) << "a folder is no level file";
    EXPECT_EQ(k.probleme[2], (Kampagnenproblem{5, "the level c of the chapter 'Anflug' comes after the chapter "
                                                   "'Stadt' began: a chapter's levels stand together"}));
}

TEST_F(KampagnenOrdner, ohneLesbareKampagne)
{
    EXPECT_TRUE(lies().kapitel.empty());
    EXPECT_EQ(lies().probleme.size(), 1u) << "no kampagne.txt";
    // Opening a FIFO for reading normally blocks until a writer comes, so a careless reader would
    // hang here.
    ASSERT_EQ(::mkfifo(ordner.pfad("kampagne.txt").c_str(), 0600), 0);
    EXPECT_TRUE(lies().kapitel.empty()) << "a FIFO is not waited for";
    EXPECT_EQ(lies().probleme.size(), 1u);

    // The FIFO has to go before a regular file can take its name.
    std::filesystem::remove(ordner.pfad("kampagne.txt"));
    level("a", "Anflug");
    // Two bytes over the limit, and the surplus is only a comment. Level a exists, so reading just
    // the first part would yield a chapter and fail the test.
    ordner.schreibe("kampagne.txt", "a\n" + std::string(MaxKampagnendatei, ';'));
    EXPECT_TRUE(lies().kapitel.empty()) << "a file beyond the limit is not read";
    ASSERT_EQ(lies().probleme.size(), 1u);
    // A missing file also gives one problem, so the text has to show which one it was.
    EXPECT_NE(lies().probleme[0].text.find("is larger than"), std::string::npos);
}

// The shipped campaign names every shipped level once, each chapter's levels together, every
// level with a name and a chapter; and no chapter is left empty of levels.
TEST(Kampagne, mitgelieferte)
{
    const Kampagne k = leseKampagne(QUORVEL_LEVELS_DIR);
    // ADD_FAILURE doesn't end the test, so one run shows all problems, each with its line.
    for (const Kampagnenproblem& p : k.probleme)
        ADD_FAILURE() << "levels/kampagne.txt:" << p.zeile << ": " << p.text;
    // A set hides repeated names; those show up as problems above.
    std::set<std::string> gelistet;
    for (const Kapitel& kapitel : k.kapitel) {
        EXPECT_FALSE(kapitel.name.empty());
        for (const Kampagnenlevel& l : kapitel.level) {
            gelistet.insert(l.basisname);
            EXPECT_FALSE(l.info.name.empty()) << l.basisname;
        }
    }
    std::set<std::string> vorhanden;
    for (const auto& eintrag : std::filesystem::directory_iterator(QUORVEL_LEVELS_DIR))
        if (eintrag.path().extension() == ".qv")
            vorhanden.insert(eintrag.path().stem().string());
    // Fails both ways: for a level file that isn't listed and for a listed name without a file.
    EXPECT_EQ(gelistet, vorhanden);
}

} // namespace
} // namespace quorvel
