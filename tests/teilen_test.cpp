// Flights as links: our deflate and inflate, the link's packing, and a round trip whose replay prints the same.
#include "teilen/deflate.h"
#include "teilen/link.h"

#include "replay/lauf.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace quorvel;
using namespace quorvel::teilen;

const fs::path Levels = QUORVEL_LEVELS_DIR;

// Reads in binary, so that packing and hashing see the file's exact bytes. A file that can't be
// opened gives an empty string, without an error.
std::string lies(const fs::path& p)
{
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

// Plays a script and returns what it prints, the measure by which two scripts count as the same
// flight. Pictures are answered with an empty one, so none are read from disk. A nonzero result
// fails the test, but the output so far still comes back.
std::string replayAusgabe(const std::string& skript, const fs::path& ordner)
{
    std::istringstream ein(skript);
    std::ostringstream aus, fehler;
    const BildLader leer = [](const std::string&) { return BildErgebnis{std::make_shared<const Bild>(), {}}; };
    EXPECT_EQ(replay::spieleSkript(ein, "skript", ordner.string(), aus, fehler, leer), 0) << fehler.str();
    return aus.str();
}

std::vector<std::uint8_t> bytes(std::string_view t) { return {t.begin(), t.end()}; }

TEST(Deflate, PacktUndEntpacktWasEsBekommt)
{
    // Noise that hardly packs, from a fixed seed and so the same in each run. At 70000 bytes it is
    // longer than the 65535 that one stored block can hold. The top byte is taken because the low
    // bits of such a generator repeat after short periods.
    std::string zufall;
    std::uint32_t z = 12345;
    for (int i = 0; i < 70000; ++i) {
        z = z * 1103515245 + 12345;
        zufall += static_cast<char>(z >> 24);
    }
    const std::string faelle[] = {"", "a", "abcabcabcabcabcabc", std::string(100000, 'x'), zufall,
                                  lies(Levels / "01-weite-sieg.txt")};
    for (const std::string& f : faelle) {
        const auto gepackt = deflate(bytes(f));
        // The limit is exactly the original size: reaching it is allowed, passing it by one byte
        // is not.
        const auto zurueck = inflate(gepackt, f.size());
        ASSERT_TRUE(zurueck) << f.size();
        EXPECT_EQ(std::string(zurueck->begin(), zurueck->end()), f);
        // For the empty text, size() - 1 would wrap round to the largest size_t and be no limit at
        // all.
        if (!f.empty()) {
            EXPECT_FALSE(inflate(gepackt, f.size() - 1)) << "more than the limit must be refused";
        }
    }
}

// A round trip only shows that deflate and inflate agree with each other. These fixed streams hold
// inflate to the format itself.
TEST(Deflate, LiestDieBloeckeAndererPacker)
{
    // zlib's raw deflate: a block with codes of its own (level 9), and a stored block (level 0).
    const std::vector<std::uint8_t> dynamisch{
        205, 204, 193, 9,   128, 48,  16,  4,   192, 86,  182, 128, 96,  1,   190, 131, 175, 60,  109, 224, 32,
        107, 136, 30,  39,  24,  98,  253, 198, 16,  172, 193, 121, 238, 237, 158, 231, 133, 69,  107, 66,  100,
        193, 42,  137, 101, 6,   179, 33,  240, 166, 98,  171, 237, 44,  170, 116, 216, 25,  105, 111, 3,   198,
        234, 80,  45,  246, 104, 172, 69,  11,  66,  182, 99,  130, 255, 253, 67,  249, 112, 200, 221, 217, 60};
    std::string erwartet;
    for (int i = 0; i < 3; ++i)
        erwartet += "Der Flug des Tages: ein Level fuer alle, jeden Tag neu, und jeder Flug als Link. ";
    erwartet += "aaaaaaaaaaeeeeeeeeiiiiiioooo";
    const auto d = inflate(dynamisch, 1000);
    ASSERT_TRUE(d);
    EXPECT_EQ(std::string(d->begin(), d->end()), erwartet);
    const std::vector<std::uint8_t> gespeichert{1, 7, 0, 248, 255, 81, 117, 111, 114, 118, 101, 108};
    const auto s = inflate(gespeichert, 100);
    ASSERT_TRUE(s);
    EXPECT_EQ(std::string(s->begin(), s->end()), "Quorvel");
}

TEST(Deflate, BeschaedigteStroemeGebenNichts)
{
    const auto gepackt = deflate(bytes(lies(Levels / "02-stadt-sieg.txt")));
    EXPECT_FALSE(inflate({}, 100));
    // The limit of 1 << 20 is far above the script's size, so the refusal comes from the missing
    // end and not from the limit.
    EXPECT_FALSE(inflate(std::span(gepackt).first(gepackt.size() / 2), 1 << 20)) << "cut short";
    EXPECT_FALSE(inflate(std::vector<std::uint8_t>{7}, 100)) << "block type 3";
    EXPECT_FALSE(inflate(std::vector<std::uint8_t>{1, 7, 0, 0, 0, 81}, 100)) << "stored length without its complement";
    // Every byte changed in turn: never a crash, and never more than the limit.
    for (std::size_t i = 0; i < gepackt.size(); ++i) {
        auto kaputt = gepackt;
        // XOR with a nonzero mask changes the byte whatever its value. Raw deflate carries no
        // checksum, so a changed stream may still unpack to something; only the size is checked
        // then.
        kaputt[i] ^= 0x5A;
        if (const auto r = inflate(kaputt, 1 << 16)) {
            EXPECT_LE(r->size(), 1u << 16);
        }
    }
}

// Every shipped winning and par flight: at most 1000 characters, and the script the link gives
// back plays exactly as the original.
TEST(Fluglink, RundreiseGibtDieselbeAusgabe)
{
    for (const auto& eintrag : fs::directory_iterator(Levels)) {
        const std::string name = eintrag.path().filename().string();
        if (!name.ends_with("-sieg.txt") && !name.ends_with("-par.txt"))
            continue;
        const std::string original = lies(eintrag.path());
        const auto link = linkAusSkript(original, Levels, "Ada");
        ASSERT_TRUE(std::holds_alternative<Fluglink>(link)) << name << ": " << std::get<std::string>(link);
        const std::string frag = fragment(std::get<Fluglink>(link));
        EXPECT_LE(frag.size(), 1000u) << name;
        // The fragment brings its own "#", so it is appended as it is. The address and its query
        // in front must not disturb the reading.
        const auto zurueck = leseLink("https://example.org/quorvel/index.html?tempo=8" + frag);
        ASSERT_TRUE(std::holds_alternative<Fluglink>(zurueck)) << name << ": " << std::get<std::string>(zurueck);
        EXPECT_EQ(std::get<Fluglink>(zurueck), std::get<Fluglink>(link)) << name;
        // The script is written anew from the link and need not match the original's text, so the
        // printed replays are compared instead.
        EXPECT_EQ(replayAusgabe(skriptAusLink(std::get<Fluglink>(zurueck)), Levels), replayAusgabe(original, Levels)) << name;
    }
}

TEST(Fluglink, TageslevelUndSpielerUndBefehle)
{
    Fluglink l{"tag-2028-02-29", "0123456789abcdef", "Zoë", {}};
    skript::Skriptbefehl start;
    start.menue = Befehl::Spielstarten;
    skript::Skriptbefehl takt;
    // The largest 32-bit int, to show that a long stretch of ticks is neither cut nor overflows on
    // the way.
    takt.perioden = 2147483647;
    takt.tasten = {true, false, true};
    skript::Skriptbefehl pause;
    pause.menue = Befehl::Pause;
    l.befehle = {start, takt, pause, takt};
    for (const std::string_view vorne : {"", "quorvel:", "https://x.org/#", "quorvel://ansehen/#"}) {
        const auto r = leseLink(std::string(vorne) + fragment(l).substr(vorne.empty() ? 0 : 1));
        ASSERT_TRUE(std::holds_alternative<Fluglink>(r)) << vorne << ": " << std::get<std::string>(r);
        EXPECT_EQ(std::get<Fluglink>(r), l);
    }
    EXPECT_TRUE(istTagesname("tag-2026-12-18"));
    // The pattern fits, but there is no month 13: the date itself is checked too.
    EXPECT_FALSE(istTagesname("tag-2026-13-18"));
    EXPECT_FALSE(istTagesname("01-weite"));
}

TEST(Fluglink, WasNichtGehtWirdAbgelehnt)
{
    test::TempOrdner ordner("teilen");
    // A refusal is the string alternative of the result. Relative level names are looked up in the
    // empty temporary folder, so "fehlt.qv" is not found.
    const auto ablehnen = [&](const std::string& skript, const char* warum) {
        EXPECT_TRUE(std::holds_alternative<std::string>(linkAusSkript(skript, ordner.pfad()))) << warum;
    };
    ablehnen("start\ntick 3\n", "no load");
    ablehnen("load\nstart\n", "a cancelled load");
    ablehnen("load fehlt.qv\nstart\n", "a level that can't be read");
    ablehnen("load " + (Levels / "01-weite.qv").string() + "\nload x.qv\n", "a second load");
    ablehnen("load " + (Levels / "01-weite.qv").string() + "\nspringe\n", "a line that can't be read");
    ablehnen("load " + (Levels / "01-weite-sieg.txt").string() + "\n", "no .qv file");
    EXPECT_TRUE(std::holds_alternative<std::string>(linkAusSkript("load " + (Levels / "01-weite.qv").string(), ordner.pfad(),
                                                                  std::string(41, 'x'))));

    const auto gut = linkAusSkript(lies(Levels / "01-weite-sieg.txt"), Levels);
    const std::string frag = fragment(std::get<Fluglink>(gut));
    // Broken in turn: no payload, a single character, a misspelt key, half a link, a foreign
    // character at the end, an overlong payload, and only the first ten characters of a good one.
    for (const std::string& kaputt : {std::string("#flug="), std::string("#flug=A"), std::string("#flu=AQ"),
                                      frag.substr(0, frag.size() / 2), frag + "!", "#flug=" + std::string(70000, 'A'),
                                      "#flug=" + frag.substr(6, 10)})
        EXPECT_TRUE(std::holds_alternative<std::string>(leseLink(kaputt))) << kaputt;
    // Any one character of the payload changed: a damaged link, never another flight.
    for (std::size_t i = 6; i < frag.size(); ++i) {
        std::string anders = frag;
        // An 'A' becomes 'B' and anything else 'A', so the character differs in each case.
        anders[i] = anders[i] == 'A' ? 'B' : 'A';
        EXPECT_TRUE(std::holds_alternative<std::string>(leseLink(anders))) << i;
    }
}

TEST(Fluglink, Teiltext)
{
    // Times count 20 ticks to the second: 827 / 20 = 41.35, written with a decimal comma.
    EXPECT_EQ(teiltext("Tagesflug 18.12.2026", "Gold", 827, 173, "https://x.org/#flug=A"),
              "Quorvel · Tagesflug 18.12.2026 · Gold · 41,35 s · Geld 173 · https://x.org/#flug=A");
    // An empty medal drops out together with its separator, and 20 ticks still show two decimals.
    EXPECT_EQ(teiltext("Weites Land", "", 20, 5, "L"), "Quorvel · Weites Land · 1,00 s · Geld 5 · L");
}

} // namespace
