// The session both windows drive, without a window: the arrow keys' latch, watching a flight (the level coming back, the periods at N times the speed), why a flight can't be shown as a sentence of one language.
#include "sitzung/hinweis.h"
#include "sitzung/tastenstand.h"
#include "sitzung/zuschauer.h"

#include "rekorde/flugschreiber.h"
#include "skript/stillewelt.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// The game as a window drives it, in a silent world: the script's keys are the ones the rules read.
struct Probe final : Steuerung {
    skript::StilleWelt welt;
    rekorde::Flugschreiber schreiber_{welt};
    Spiel spiel{schreiber_};
    Zuschauer* zuschauer = nullptr;
    Probe() { schreiber_.verfolge(spiel); }
    void fuehreAus(Befehl befehl) override
    {
        spiel.fuehreAus(befehl);
        schreiber_.nachBefehl(befehl);
    }
    void ladeLevel(const std::optional<std::string>& pfad) override
    {
        welt.dialog = pfad;
        fuehreAus(Befehl::Levelladen);
    }
    void takt() override
    {
        for (const Pfeil p : {Pfeil::Links, Pfeil::Rechts, Pfeil::Hoch})
            welt.tasten.setze(p, zuschauer && zuschauer->skriptTaste(p));
        schreiber_.vorTakt();
        spiel.tick();
        schreiber_.nachTakt();
    }
    bool beschaeftigt() const override { return false; }
    const Anzeige& anzeige() const override { return spiel.anzeige(); }
    rekorde::Flugschreiber& schreiber() override { return schreiber_; }
};

const std::filesystem::path Levels = QUORVEL_LEVELS_DIR;

// A winning flight watched to its end wins, is never recorded, and leaves the level the player had
// loaded again when asked to (the desktop), or its own (the page).
TEST(Zuschauer, SiegWirdGezeigtNichtAufgezeichnetUndDerLevelKommtWieder)
{
    for (const bool zurueck : {true, false}) {
        Probe probe;
        probe.ladeLevel((Levels / "02-stadt.qv").string());
        ASSERT_TRUE(probe.anzeige().menue.an(Befehl::Spielstarten));
        Zuschauer zuschauer(probe, zurueck);
        probe.zuschauer = &zuschauer;
        const Zuschauer::Start start = zuschauer.seheAn(Levels / "01-weite-sieg.txt", 2);
        ASSERT_TRUE(start.begonnen);
        EXPECT_EQ(zuschauer.tempo(), 2);
        for (int i = 0; i < 100000 && zuschauer.schautZu(); ++i)
            zuschauer.schaueWeiter();
        EXPECT_FALSE(zuschauer.schautZu());
        EXPECT_TRUE(probe.welt.gewonnen);
        EXPECT_EQ(zuschauer.tempo(), 1);
        EXPECT_TRUE(probe.schreiber_.nimmtAuf());
        EXPECT_FALSE(probe.schreiber_.nimmFertigenFlug());
        EXPECT_EQ(std::filesystem::path(probe.schreiber_.levelPfad()).filename(), zurueck ? "02-stadt.qv" : "01-weite.qv");
    }
}

// A timer of whole milliseconds (16 for 50 / 3) plays on average one game period every 50 / 3 ms.
TEST(Zuschauer, PeriodenImMittelGenauBeiJedemTempo)
{
    Probe probe;
    Zuschauer zuschauer(probe, false);
    ASSERT_TRUE(zuschauer.seheAn(Levels / "01-weite-sieg.txt", 3).begonnen);
    int perioden = 0;
    for (int i = 0; i < 300; ++i)
        perioden += zuschauer.periodeFaellig(16);
    EXPECT_EQ(perioden, 300 * 16 * 3 / 50);
}

// A recording that is not there does not start, and says why as values.
TEST(Zuschauer, FehlendeAufzeichnungStartetNicht)
{
    Probe probe;
    Zuschauer zuschauer(probe, true);
    const Zuschauer::Start start = zuschauer.seheAn(Levels / "gibt-es-nicht.txt", 1);
    EXPECT_FALSE(start.begonnen);
    ASSERT_TRUE(start.nicht);
    EXPECT_EQ(start.nicht->grund, rekorde::NichtZeigbar::Grund::Skriptfehler);
    EXPECT_FALSE(zuschauer.schautZu());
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
