// The session both windows drive, without a window: the arrow keys' latch, why a flight can't be shown as a sentence of one language.
#include "sitzung/hinweis.h"
#include "sitzung/tastenstand.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::sitzung {
namespace {

TEST(Tastenstand, TasteZaehltAuchKurzGedruecktEinmal)
{
    Tastenstand t;
    t.setze(Pfeil::Hoch, true);
    t.setze(Pfeil::Hoch, false);
    EXPECT_TRUE(t.gedrueckt(Pfeil::Hoch));  // pressed and released before the question
    EXPECT_FALSE(t.gedrueckt(Pfeil::Hoch)); // once only
    t.setze(Pfeil::Links, true);
    EXPECT_TRUE(t.gedrueckt(Pfeil::Links));
    EXPECT_TRUE(t.gedrueckt(Pfeil::Links)); // held
    t.setzeGamepad(Pfeil::Rechts, true);
    t.setzeGamepad(Pfeil::Rechts, false);
    EXPECT_TRUE(t.gedrueckt(Pfeil::Rechts));
    t.allesLoslassen();
    EXPECT_FALSE(t.gedrueckt(Pfeil::Links));
}

// Each reason a German pattern with its values; the replay tool's English reason never goes in.
TEST(Hinweis, JederGrundEinMusterOhneDenEnglischenText)
{
    using Grund = rekorde::NichtZeigbar::Grund;
    const struct {
        rekorde::NichtZeigbar nicht;
        std::vector<std::string> werte;
        const char* anfang;
    } faelle[] = {
        {{Grund::Skriptfehler, "line 3: unknown command", "", "", 3, "/a/b/flug.txt"}, {"3", "flug.txt"}, "Zeile %1"},
        {{Grund::Skriptfehler, "cannot open", "", "", 0, "/a/b/flug.txt"}, {"/a/b/flug.txt"}, "Die Aufzeichnung"},
        {{Grund::LevelGeaendert, "", "02-stadt", "", 0, ""}, {"02-stadt"}, "Der Level „%1“ hat sich"},
        {{Grund::LevelFehlt, "", "02-stadt", "/x/02-stadt.qv", 0, ""}, {"02-stadt", "/x/02-stadt.qv"}, "Der Level „%1“ lässt"},
    };
    for (const auto& f : faelle) {
        const Hinweis h = hinweis(f.nicht);
        EXPECT_EQ(h.werte, f.werte) << h.muster;
        EXPECT_EQ(std::string(h.muster).rfind(f.anfang, 0), 0u) << h.muster;
        for (const std::string& w : h.werte)
            EXPECT_EQ(w.find(f.nicht.text.empty() ? "\x01" : f.nicht.text), std::string::npos) << h.muster;
    }
}

} // namespace
} // namespace quorvel::sitzung
