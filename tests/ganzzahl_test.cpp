// Integer values of level files: decimal, hexadecimal prefixes, range and defaults.
#include "level/ganzzahl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace quorvel {
namespace {

struct Fall {
    const char* text;
    std::optional<std::int32_t> wert;
};

// Names each case in CTest by its text, with a tab shown as \t: "[  42]", "[\t42]", "[]".
void PrintTo(const Fall& fall, std::ostream* aus)
{
    *aus << '[';
    for (const char* z = fall.text; *z != '\0'; ++z)
        *aus << (*z == '\t' ? "\\t" : std::string(1, *z));
    *aus << ']';
}

class GanzzahlTest : public ::testing::TestWithParam<Fall> {};

TEST_P(GanzzahlTest, liestWieEinLevelmacherErwartet)
{
    EXPECT_EQ(leseGanzzahl(GetParam().text), GetParam().wert) << "text: '" << GetParam().text << "'";
}

INSTANTIATE_TEST_SUITE_P(Tabelle, GanzzahlTest, ::testing::Values(
    Fall{"31", 31}, Fall{"-20", -20}, Fall{"+7", 7}, Fall{"  42", 42}, Fall{"0", 0},
    Fall{"007", 7}, Fall{"-0", 0},
    Fall{"0x1F", 31}, Fall{"0X1f", 31}, Fall{"$1F", 31}, Fall{"x1F", 31}, Fall{"X1F", 31},
    Fall{"$FFFFFFFF", -1}, Fall{"$80000000", INT32_MIN}, Fall{"$7FFFFFFF", INT32_MAX}, Fall{"0x00000001", 1},
    Fall{"2147483647", INT32_MAX}, Fall{"-2147483648", INT32_MIN},
    // Anything else gives the default; only spaces may come before the number, not tabs.
    Fall{"\t42", std::nullopt}, Fall{" \t42", std::nullopt}, Fall{"\t$1F", std::nullopt},
    Fall{"2147483648", std::nullopt}, Fall{"-2147483649", std::nullopt}, Fall{"99999999999999999999", std::nullopt},
    Fall{"abc", std::nullopt}, Fall{"", std::nullopt}, Fall{"  ", std::nullopt}, Fall{"12abc", std::nullopt},
    Fall{"1 2", std::nullopt}, Fall{"1.5", std::nullopt}, Fall{"-", std::nullopt}, Fall{"+", std::nullopt},
    Fall{"$", std::nullopt}, Fall{"0x", std::nullopt}, Fall{"x", std::nullopt}, Fall{"$1G", std::nullopt},
    Fall{"-$1F", std::nullopt}, Fall{"-0x1F", std::nullopt}, Fall{"+$1F", std::nullopt},
    Fall{"$123456789", std::nullopt}, Fall{"0x000000001", std::nullopt}, Fall{"0x-1", std::nullopt},
    Fall{"--1", std::nullopt}, Fall{"1e3", std::nullopt}));

TEST(Ganzzahl, vorgabeGiltNurOhneWert)
{
    EXPECT_EQ(leseGanzzahl("abc", 5), 5);
    EXPECT_EQ(leseGanzzahl("0", 5), 0);
}

} // namespace
} // namespace quorvel
