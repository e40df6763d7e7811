// The level of the day: the calendar, the description drawn from a date, and the variant the autopilot proves.
#include "levelbau/tag.h"
#include "tagesflug/tageslevel.h"

#include "kampagne/parbuch.h"
#include "level/atomar.h"
#include "rekorde/sha256.h"
#include "testhilfe/tempordner.h"

#include <gtest/gtest.h>

namespace {

using namespace quorvel;
using levelbau::Datum;

TEST(Tagesdatum, KalenderMitSchalttagenUndJahreswechsel)
{
    struct Fall {
        const char* text;
        bool gueltig;
        int wochentag; // 0 Monday
    };
    const Fall faelle[] = {
        {"2026-12-18", true, 4}, {"2026-12-31", true, 3}, {"2027-01-01", true, 4}, {"2028-02-29", true, 1},
        {"2000-02-29", true, 1}, {"2024-02-29", true, 3}, {"2027-02-29", false, 0}, {"2100-02-29", false, 0},
        {"1999-12-31", false, 0}, {"2026-13-01", false, 0}, {"2026-04-31", false, 0}, {"2026-1-01", false, 0},
        {"2026-01-0a", false, 0}, {"", false, 0},          {"2026-12-18 ", false, 0}, {"+026-12-18", false, 0},
    };
    for (const Fall& f : faelle) {
        const auto d = levelbau::leseDatum(f.text);
        ASSERT_EQ(d.has_value(), f.gueltig) << f.text;
        if (!d)
            continue;
        EXPECT_EQ(levelbau::isoText(*d), f.text);
        EXPECT_EQ(levelbau::wochentag(*d), f.wochentag) << f.text;
        EXPECT_EQ(levelbau::datumNach(*d, 0), *d);
        EXPECT_EQ(levelbau::datumNach(levelbau::datumNach(*d, -400), 400), *d);
    }
    EXPECT_EQ(levelbau::datumNach({2026, 12, 31}, 1), (Datum{2027, 1, 1}));
    EXPECT_EQ(levelbau::datumNach({2028, 3, 1}, -1), (Datum{2028, 2, 29}));
    EXPECT_EQ(levelbau::datumNach({2027, 1, 3}, -7), (Datum{2026, 12, 27}));
    EXPECT_EQ(levelbau::deutschText({2026, 12, 18}), "18.12.2026");
    EXPECT_EQ(levelbau::tagesname({2028, 2, 29}), "tag-2028-02-29");
    EXPECT_EQ(levelbau::schwierigkeitName({2026, 12, 14}), "leicht");
    EXPECT_EQ(levelbau::schwierigkeitName({2026, 12, 20}), "Meisterstück");
}

TEST(Tagesdatum, BeschreibungNurAusDemDatum)
{
    const Datum d{2026, 12, 18};
    EXPECT_EQ(levelbau::tagesBeschreibung(d, 0), levelbau::tagesBeschreibung(d, 0));
    EXPECT_NE(levelbau::tagesBeschreibung(d, 0), levelbau::tagesBeschreibung(d, 1));
    EXPECT_NE(levelbau::tagesBeschreibung(d, 0), levelbau::tagesBeschreibung({2027, 12, 18}, 0));
    EXPECT_NE(levelbau::tagesBeschreibung(d, 0).find("name    Tagesflug 18.12.2026\n"), std::string::npos);
}

// The dates the web build checks too (web.cmake): each won by the autopilot within its budget, with
// the variant, par and steps every machine must find. A change here changes every player's day.
TEST(Tageslevel, DerAutopilotGewinntJedenTag)
{
    struct Fall {
        Datum datum;
        int variante;
        std::int64_t parTakte;
        std::uint64_t schritte;
    };
    const Fall faelle[] = {
        {{2026, 12, 21}, 0, 753, 735},   // a Monday
        {{2028, 2, 29}, 0, 954, 14470},  // a leap day
        {{2027, 1, 1}, 0, 1036, 5523},   // the turn of the year
    };
    for (const Fall& f : faelle) {
        const auto r = tagesflug::pruefeTageslevel(f.datum);
        ASSERT_TRUE(std::holds_alternative<tagesflug::Tageslevel>(r)) << std::get<std::string>(r);
        const auto& t = std::get<tagesflug::Tageslevel>(r);
        EXPECT_EQ(t.variante, f.variante) << levelbau::isoText(f.datum);
        EXPECT_EQ(t.parTakte, f.parTakte) << levelbau::isoText(f.datum);
        EXPECT_EQ(t.schritte, f.schritte) << levelbau::isoText(f.datum);
        EXPECT_LE(t.schritte, tagesflug::SuchSchritte);

        // The par flight wins on the level file written, as the chooser checks it.
        test::TempOrdner ordner("tag");
        const auto level = ordner.pfad() / (t.name + ".qv");
        ASSERT_FALSE(schreibeAtomar(level, t.leveltext));
        const kampagne::Parpruefung p = kampagne::pruefePar(t.parSkript, ordner.pfad(), rekorde::sha256(t.leveltext));
        ASSERT_TRUE(p.flug) << p.fehler;
        EXPECT_EQ(p.flug->takte(), t.parTakte);
    }
}

TEST(Tageslevel, OhneSiegDieNaechsteVariante)
{
    // With fewer steps than its first variant takes (5523), the day goes on to the next variants.
    const auto r = tagesflug::pruefeTageslevel({2027, 1, 1}, 1500);
    ASSERT_TRUE(std::holds_alternative<tagesflug::Tageslevel>(r)) << std::get<std::string>(r);
    EXPECT_GT(std::get<tagesflug::Tageslevel>(r).variante, 0);
    EXPECT_LE(std::get<tagesflug::Tageslevel>(r).schritte, 1500u);
    const auto keine = tagesflug::pruefeTageslevel({2027, 1, 1}, 1);
    ASSERT_TRUE(std::holds_alternative<std::string>(keine));
    EXPECT_NE(std::get<std::string>(keine).find("no variant of 2027-01-01"), std::string::npos);
}

} // namespace
