// The replay tool: scripts, their JSON lines, bad scripts and bad levels, and the example game.
#include "bild/bildladen.h"
#include "testumgebung.h"
#include "replay/lauf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace quorvel::test {
namespace {

// The outcome of one run inside the test process: the exit status, the output cut into lines
// without their line breaks, and the error text in one piece, so that a test can compare whole
// messages.
struct Lauf {
    int status;
    std::vector<std::string> zeilen;
    std::string fehler;
};

// Plays a script given as text and needs no script file. The name only serves the messages, as in
// "skript.txt:3: ...", and the folder is where a load line with a relative path finds its level.
Lauf spiele(const std::string& skript, const std::string& ordner = "", const std::string& name = "skript.txt")
{
    std::istringstream ein(skript);
    std::ostringstream aus, fehler;
    // The real picture loader goes in, so background pictures and their errors take part in the
    // run.
    const int status = replay::spieleSkript(ein, name, ordner, aus, fehler, ladeHintergrundbild);
    Lauf lauf{status, {}, fehler.str()};
    std::istringstream zeilen(aus.str());
    // getline yields no extra empty entry after the final line break, so the number of entries is
    // the number of lines printed.
    for (std::string z; std::getline(zeilen, z);)
        lauf.zeilen.push_back(z);
    return lauf;
}

// Uses EXPECT because gtest's ASSERT macros return without a value and can't stand in a function
// that returns one. After a parse error the caller gets an empty object, whose members read as 0,
// false or empty.
QJsonObject json(const std::string& zeile)
{
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(zeile), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << zeile;
    EXPECT_TRUE(doc.isObject()) << zeile;
    return doc.object();
}

// The events of one output line in their order. A missing "events" member gives an empty list,
// just as an empty array does.
std::vector<std::string> ereignisse(const QJsonObject& o)
{
    std::vector<std::string> liste;
    for (const auto& e : o["events"].toArray())
        liste.push_back(e.toString().toStdString());
    return liste;
}

TEST(Replay, beispielSpielBisZumSieg)
{
    std::ifstream datei(QUORVEL_BEISPIELE "/beispiel-sieg.txt");
    std::stringstream skript;
    // If the file can't be opened nothing is copied, the script stays empty, and the check for
    // more than 100 lines below stops the test before front() and back() are used.
    skript << datei.rdbuf();
    const Lauf lauf = spiele(skript.str(), QUORVEL_BEISPIELE);
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    ASSERT_GT(lauf.zeilen.size(), 100u);
    // The length of this list is the number of members expected in each line, so a member added to
    // the output has to be added here too.
    const QStringList glieder{"cmd", "tick", "taxi", "GeschwX", "GeschwY", "Gelandet", "Unterwegs", "Leben", "Ziel",
                              "AnzahlKollision", "Takte", "Dauer", "Geld", "marker", "pads", "background", "lamps",
                              "menu", "Timer1", "PAUSE", "Label1", "Label2", "Label4", "Label5", "events"};
    for (const std::string& zeile : lauf.zeilen) {
        const QJsonObject o = json(zeile);
        ASSERT_EQ(o.keys().size(), glieder.size()) << zeile;
    }
    const QJsonObject erste = json(lauf.zeilen.front());
    EXPECT_TRUE(erste["background"].toBool()) << "the example's JPEG background loads";
    const QJsonObject letzte = json(lauf.zeilen.back());
    const std::vector<std::string> letzteEreignisse = ereignisse(letzte);
    // Other events may come before these two in the same period, so only the end of the list is
    // compared.
    EXPECT_EQ(std::vector<std::string>(letzteEreignisse.end() - 2, letzteEreignisse.end()),
              (std::vector<std::string>{"sound 2", "win window"}));
    EXPECT_EQ(letzte["Leben"].toInt(), 3) << "the example flies without a crash";
    // Index 6 is the seventh lamp, the last one that gets a colour on the route; the eighth stays
    // grey when the game is won.
    EXPECT_EQ(letzte["lamps"].toArray()[6].toString(), "0x0000B7D7");
}

// Compares the raw text. QJsonObject sorts its keys, so a parsed line could show neither the order
// of the members nor the way numbers are written.
TEST(Replay, zeileGenauWieBeschrieben)
{
    TempOrdner ordner;
    // The picture named here is never written to the folder, which is why "background" is false
    // below. Only pads 2 and 9 have a place; the six between them show up as [5,5].
    ordner.schreibe("l.qv",
        "[Level]\nBitmap=wueste.jpg\n[2]\nLeft=40\ntop=450\n[9]\nLeft=660\ntop=120\n[Kollision]\nAnzahl=1\n"
        "0_l=300\n0_t=200\n0_r=340\n0_b=500\n1_l=0\n1_t=480\n1_r=200\n1_b=500\n");
    // The comment and the blank line print nothing, so five script lines give three output lines,
    // and index 2 is the tick.
    const Lauf lauf = spiele("# a comment\n\nload l.qv\nstart\ntick\n", ordner.pfad(""));
    ASSERT_EQ(lauf.zeilen.size(), 3u);
    // The marker stands at pad 2 with an offset: 40 + 5 = 45 and 450 - 20 = 430. The adjacent raw
    // strings join into one line, so a space or break between the pieces would count as a
    // difference.
    EXPECT_EQ(lauf.zeilen[2],
        R"({"cmd":"tick","tick":1,"taxi":[363,4,"DESIGN"],"GeschwX":0,"GeschwY":0.2,)"
        R"("Gelandet":false,"Unterwegs":false,"Leben":3,"Ziel":2,"AnzahlKollision":1,)"
        R"("Takte":0,"Dauer":0,"Geld":0,"marker":[45,430,"ALIEN"],)"
        R"("pads":[[40,450],[5,5],[5,5],[5,5],[5,5],[5,5],[5,5],[660,120]],)"
        R"("background":false,"lamps":["grey","grey","grey","grey","grey","grey","grey","grey"],)"
        R"("menu":{"Levelladen1":false,"Spielstarten1":false,"Spielabbrechen1":true,"Pause1":true,"Fortsetzen1":false},)"
        R"("Timer1":true,"PAUSE":false,"Label1":"Leben: 3","Label2":"Geschwindigkeit: 0 , 0",)"
        R"("Label4":"Dauer: 0","Label5":"Geld: 0","events":[]})");
}

TEST(Replay, befehleUndPerioden)
{
    TempOrdner ordner;
    ordner.schreibe("l.qv", "");
    // The first start and "tick 2" come before a game runs: they print their lines, but the tick
    // number stays 0. "tick 3 LU" prints one line per period, 1 to 3. The tick during the pause
    // prints a line and leaves the number at 3. The final "jump" would give status 2 if it were
    // read.
    const Lauf lauf = spiele("start\nload\nload l.qv\ntick 2\nstart\ntick 3 LU\npause\ntick\nresume\nabort\nquit\njump\n",
                             ordner.pfad(""));
    ASSERT_EQ(lauf.status, 0) << "nothing after quit is read";
    std::vector<std::pair<std::string, std::int64_t>> gesehen;
    for (const std::string& z : lauf.zeilen) {
        const QJsonObject o = json(z);
        gesehen.push_back({o["cmd"].toString().toStdString(), o["tick"].toInteger()});
    }
    EXPECT_EQ(gesehen, (std::vector<std::pair<std::string, std::int64_t>>{
        {"start", 0}, {"load", 0}, {"load", 0}, {"tick", 0}, {"tick", 0}, {"start", 0},
        {"tick", 1}, {"tick", 2}, {"tick", 3}, {"pause", 3}, {"tick", 3}, {"resume", 3}, {"abort", 3}, {"quit", 3}}));
    // Index 8 is the third period of "tick 3 LU". The speed there is one step of 0.4 and two of
    // 0.3 to the left, which shows that the keys stay pressed for all periods of the command.
    const QJsonObject nachTasten = json(lauf.zeilen[8]);
    EXPECT_DOUBLE_EQ(nachTasten["GeschwX"].toDouble(), -0.4 - 0.3 - 0.3);
}

TEST(Replay, unverstaendlicheZeilen)
{
    // The message is the expected beginning of the error text, not necessarily all of it.
    struct Fall { std::string zeile, meldung; };
    // Words are case-sensitive, a key may appear once, and a count has to fit a signed 32-bit
    // number; the twenty digits don't even fit 64 bits. The entry with a zero byte gives its
    // length, because a plain C string would end at "st".
    const std::vector<Fall> faelle{
        {"jump", "skript.txt:3: unknown command 'jump'"},
        {"tick 0", "skript.txt:3: tick count must be a whole number from 1 to 2147483647, not '0'"},
        {"tick -3", "skript.txt:3: tick count must be a whole number from 1 to 2147483647, not '-3'"},
        {"tick 99999999999999999999", "skript.txt:3: tick count must be a whole number from 1 to 2147483647, not '99999999999999999999'"},
        {"tick LX", "skript.txt:3: unknown keys 'LX' (use any of L, R, U, or - for none)"},
        {"tick 2 LL", "skript.txt:3: unknown keys 'LL' (use any of L, R, U, or - for none)"},
        {"tick 1 L R", "skript.txt:3: unexpected 'R' after 'tick' (usage: tick [N] [KEYS])"},
        {"start now", "skript.txt:3: 'start' takes no argument, got 'now'"},
        {"TICK", "skript.txt:3: unknown command 'TICK'"},
        {std::string("st\0art", 6), "skript.txt:3: unknown command 'st"},
    };
    for (const Fall& f : faelle) {
        // The bad line is the third, which shows that comment lines count in the numbering. The
        // first tick accounts for the single output line, and the last would add a second if the
        // run went on.
        const Lauf lauf = spiele("tick\n# fine\n" + f.zeile + "\ntick\n");
        EXPECT_EQ(lauf.status, 2) << f.zeile;
        EXPECT_EQ(lauf.zeilen.size(), 1u) << "nothing is printed for the bad line or after it";
        EXPECT_EQ(lauf.fehler.substr(0, f.meldung.size()), f.meldung);
    }
}

// A line is read up to 64 KB and no further: one byte more is refused at once with a short message,
// wherever it stands; a comment or a load line of exactly 64 KB is still read.
TEST(Replay, ueberlangeZeilen)
{
    // The limit counts the bytes without the line break: "#" and 65535 more make exactly 65536, as
    // do "load " with its 5 bytes and 65531 letters.
    constexpr std::size_t grenze = 64 * 1024;
    struct Fall {
        std::string name, skript;
        int status;
        std::size_t zeilen;
    };
    const std::vector<Fall> faelle{
        {"a comment of the limit", "tick\n#" + std::string(grenze - 1, 'x') + "\ntick\n", 0, 2},
        {"the limit, no line break at the end", "tick\n#" + std::string(grenze - 1, 'x'), 0, 1},
        {"a load line of the limit", "load " + std::string(grenze - 5, 'a') + "\n", 0, 1},
        {"one byte more", "tick\n#" + std::string(grenze, 'x') + "\ntick\n", 2, 1},
        {"one byte more, no line break at the end", "tick\n#" + std::string(grenze, 'x'), 2, 1},
        {"a megabyte of tick counts", "tick\ntick " + std::string(1 << 20, '1') + "\n", 2, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Lauf lauf = spiele(f.skript);
        // The error text is cut so that a failure can't flood the test log with a line of up to a
        // megabyte.
        EXPECT_EQ(lauf.status, f.status) << lauf.fehler.substr(0, 200);
        EXPECT_EQ(lauf.zeilen.size(), f.zeilen);
        if (f.status == 2) {
            // Compared in full: the message has no part of the long line in it, and the megabyte
            // of digits is reported for its length, not as a bad count.
            EXPECT_EQ(lauf.fehler, "skript.txt:2: the line is longer than 65536 bytes\n");
        }
    }
}

TEST(Replay, bildfehlerAlsEreignis)
{
    TempOrdner ordner;
    ordner.schreibe("bild.GIF", "GIF89a");
    // The explicit length keeps the three zero bytes; without it the string would end after
    // "BM\x10".
    ordner.schreibe("kaputt.bmp", std::string("BM\x10\x00\x00\x00", 6));
    ordner.schreibe("a\"b\xff.x\"\xfe", "data");
    struct Fall { std::string bitmap, ereignis; };
    // The extension is quoted from the last dot on, with its case kept. The byte 0xFE can't occur
    // in UTF-8 and arrives as U+FFFD, the bytes EF BF BD, so the line stays valid JSON. A picture
    // that doesn't exist raises no event, even with an extension that would be refused.
    const std::vector<Fall> faelle{
        {"bild.GIF", "error Unknown picture file extension (.GIF)"},
        {"kaputt.bmp", "error Bitmap image is not valid."},
        {"a\"b\xff.x\"\xfe", "error Unknown picture file extension (.x\"\xef\xbf\xbd)"},
        {"fehlt.gif", ""},
    };
    for (const Fall& f : faelle) {
        ordner.schreibe("l.qv", "[Level]\nBitmap=" + f.bitmap + "\n");
        const Lauf lauf = spiele("load l.qv\n", ordner.pfad(""));
        ASSERT_EQ(lauf.zeilen.size(), 1u);
        const QJsonObject o = json(lauf.zeilen[0]);
        EXPECT_EQ(ereignisse(o), f.ereignis.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.ereignis});
        // A picture error leaves the start command disabled, while a level whose picture is merely
        // missing can be started.
        EXPECT_EQ(o["menu"].toObject()["Spielstarten1"].toBool(), f.ereignis.empty()) << f.bitmap;
    }
}

TEST(Replay, schlechteLeveldateien)
{
    TempOrdner ordner;
    std::string binaer(1 << 16, '\0');
    // A fixed formula instead of random numbers gives the same bytes on each run. The cast keeps
    // the low eight bits: for i = 1, 7919 >> 3 is 989, or 0x3DD, and the byte is 0xDD.
    for (std::size_t i = 0; i < binaer.size(); ++i)
        binaer[i] = static_cast<char>((i * 7919u) >> 3);
    ordner.schreibe("binaer.qv", binaer);
    // Claims the largest 32-bit number of obstacles but lists none. More than 50 MB of comment
    // lines follow, and the pad's place comes last, so the 77 checked below shows that the file
    // was read to its end.
    std::string gross = "[Kollision]\nAnzahl=2147483647\n";
    while (gross.size() < 50u << 20)
        gross += "; filler filler filler filler filler filler filler filler filler filler\n";
    gross += "[2]\nLeft=77\n";
    ordner.schreibe("gross.qv", gross);
    ordner.schreibe("falsch.qv",
        "[2]\nLeft=99999999999\ntop=-$5\n[Level]\nBitmap=\n[Kollision]\nAnzahl=zwei\n0_l=1e9\n0_t=\n");
    for (const std::string name : {"binaer.qv", "gross.qv", "falsch.qv"}) {
        // Each file has to load, start and still be running after 40 periods, whatever its
        // contents.
        const Lauf lauf = spiele("load " + name + "\nstart\ntick 40 U\n", ordner.pfad(""));
        ASSERT_EQ(lauf.status, 0) << name;
        const QJsonObject o = json(lauf.zeilen.back());
        EXPECT_TRUE(o["Timer1"].toBool()) << name;
        EXPECT_EQ(o["tick"].toInt(), 40) << name;
    }
    // Numbers that are too large or malformed fall back to the defaults: 5 for a pad's coordinates
    // and 0 for the obstacle count.
    const QJsonObject falsch = json(spiele("load falsch.qv\n", ordner.pfad("")).zeilen[0]);
    EXPECT_EQ(falsch["pads"].toArray()[0].toArray(), (QJsonArray{5, 5}));
    EXPECT_EQ(falsch["AnzahlKollision"].toInt(), 0);
    const QJsonObject riesig = json(spiele("load gross.qv\n", ordner.pfad("")).zeilen[0]);
    EXPECT_EQ(riesig["AnzahlKollision"].toInt(), 2147483647);
    EXPECT_EQ(riesig["pads"].toArray()[0].toArray(), (QJsonArray{77, 5}));
}

// The program itself: exit status and messages.
struct Programm {
    int status;
    std::string aus;
};

// Runs the built tool through the shell. The input is the format string of printf, which turns \n
// into line breaks, so it must hold no single quote and no stray percent sign. The arguments are
// not quoted, and the shell splits them at spaces. Error output is merged into the same text.
Programm starte(const std::string& argumente, const std::string& eingabe = "")
{
    const std::string befehl = std::string("printf '") + eingabe + "' | " QUORVEL_REPLAY " " + argumente + " 2>&1";
    FILE* rohr = ::popen(befehl.c_str(), "r");
    std::string aus;
    char puffer[4096];
    // Reads until the tool closes its output; closing the pipe earlier could cut the tool off
    // while it is still writing.
    for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;)
        aus.append(puffer, n);
    const int status = ::pclose(rohr);
    // A shell pipeline ends with the status of its last command, here the tool. If the shell
    // itself didn't exit normally the result is -1, which matches no expected status.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, aus};
}

TEST(ReplayProgramm, aufrufUndFehler)
{
    TempOrdner ordner;
    EXPECT_EQ(starte("").status, 2);
    const Programm fehlt = starte(ordner.pfad("fehlt.txt"));
    EXPECT_EQ(fehlt.status, 2);
    EXPECT_NE(fehlt.aus.find("cannot read script '" + ordner.pfad("fehlt.txt") + "'"), std::string::npos) << fehlt.aus;
    EXPECT_EQ(starte(ordner.pfad("")).status, 2) << "a folder is no script";
    // "-" takes the script from standard input. One period and then two give three lines; error
    // messages would be counted too, since both outputs are merged.
    const Programm ein = starte("-", "tick\\ntick 2\\n");
    EXPECT_EQ(ein.status, 0);
    EXPECT_EQ(std::count(ein.aus.begin(), ein.aus.end(), '\n'), 3);
    const std::string skript = ordner.schreibe("s.txt", "tick\nfly\n");
    const Programm schlecht = starte(skript);
    EXPECT_EQ(schlecht.status, 2);
    EXPECT_NE(schlecht.aus.find(skript + ":2: unknown command 'fly'"), std::string::npos) << schlecht.aus;
}

} // namespace
} // namespace quorvel::test
