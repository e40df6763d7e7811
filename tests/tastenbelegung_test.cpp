// The player's keys as a table: the keys as the game comes, binding with conflicts refused, and what stored keys give.
#include "ui/tastenbelegung.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace quorvel::ui;

namespace {

using Gespeichert = std::array<std::optional<int>, Steuerzeilen.size()>;

std::array<int, 4> tasten(const Tastenbelegung& b)
{
    return {b.taste(Steuerung::Hoch), b.taste(Steuerung::Links), b.taste(Steuerung::Rechts), b.taste(Steuerung::Pause)};
}

const std::array<int, 4> Pfeile{Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_P};

} // namespace

// As the game comes: the arrow keys and P; each key is at most one control's.
TEST(Tastenbelegung, PfeileUndPAlsStandardUndKonflikteAbgelehnt)
{
    Tastenbelegung b;
    EXPECT_EQ(tasten(b), Pfeile);
    EXPECT_EQ(b.steuerungFuer(Qt::Key_Up), Steuerung::Hoch);
    EXPECT_EQ(b.steuerungFuer(Qt::Key_P), Steuerung::Pause);
    EXPECT_EQ(b.steuerungFuer(Qt::Key_Space), std::nullopt);

    EXPECT_EQ(b.setze(Steuerung::Hoch, Qt::Key_Space), std::nullopt);
    EXPECT_EQ(b.steuerungFuer(Qt::Key_Space), Steuerung::Hoch);
    EXPECT_EQ(b.steuerungFuer(Qt::Key_Up), std::nullopt) << "the old key lifts no more";
    EXPECT_EQ(b.setze(Steuerung::Links, Qt::Key_Space), Steuerung::Hoch) << "refused: lift has it";
    EXPECT_EQ(b.setze(Steuerung::Pause, Qt::Key_Right), Steuerung::Rechts);
    EXPECT_EQ(tasten(b), (std::array<int, 4>{Qt::Key_Space, Qt::Key_Left, Qt::Key_Right, Qt::Key_P})) << "nothing changed";
    EXPECT_EQ(b.setze(Steuerung::Hoch, Qt::Key_Space), std::nullopt) << "its own key again";
    EXPECT_EQ(b.setze(Steuerung::Links, Qt::Key_Up), std::nullopt) << "a key let go is free";
    EXPECT_NE(b, Tastenbelegung());
}

TEST(Tastenbelegung, NurEchteTastenSindSteuerbar)
{
    for (const int taste : {int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_W), int(Qt::Key_F5), int(Qt::Key_Up), int(Qt::Key_Return)})
        EXPECT_TRUE(istSteuerbar(taste)) << taste;
    for (const int taste : {0, -5, int(Qt::Key_unknown), int(Qt::Key_Shift), int(Qt::Key_Control), int(Qt::Key_Alt),
                            int(Qt::Key_Meta), int(Qt::Key_A | Qt::ShiftModifier)})
        EXPECT_FALSE(istSteuerbar(taste)) << taste;
}

// Stored keys: each one kept where the table stays a table of the game's; a key that can be no
// control's or a key twice gives the keys as the game comes, whole.
TEST(Tastenbelegung, GespeicherteTastenOderDieStandardwerte)
{
    struct Fall {
        const char* was;
        Gespeichert gespeichert;
        std::array<int, 4> erwartet;
    };
    const std::vector<Fall> faelle{
        {"none stored", {}, Pfeile},
        {"lift on W", {Qt::Key_W, std::nullopt, std::nullopt, std::nullopt}, {Qt::Key_W, Qt::Key_Left, Qt::Key_Right, Qt::Key_P}},
        {"all four", {Qt::Key_W, Qt::Key_A, Qt::Key_D, Qt::Key_Space}, {Qt::Key_W, Qt::Key_A, Qt::Key_D, Qt::Key_Space}},
        {"arrows swapped", {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, std::nullopt}, {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_P}},
        {"a key twice", {Qt::Key_W, Qt::Key_W, std::nullopt, std::nullopt}, Pfeile},
        {"a stored key on another's default", {Qt::Key_Left, std::nullopt, std::nullopt, std::nullopt}, Pfeile},
        {"a modifier alone", {Qt::Key_Shift, std::nullopt, std::nullopt, std::nullopt}, Pfeile},
        {"no key", {std::nullopt, std::nullopt, std::nullopt, int(Qt::Key_unknown)}, Pfeile},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(tasten(Tastenbelegung::ausGespeichertem(f.gespeichert)), f.erwartet);
    }
}

// The keys in force are one table for the whole program.
TEST(Tastenbelegung, EineTabelleFuerAlle)
{
    EXPECT_EQ(tastenbelegung(), Tastenbelegung());
    Tastenbelegung b;
    b.setze(Steuerung::Hoch, Qt::Key_W);
    setzeTastenbelegung(b);
    EXPECT_EQ(tastenbelegung().steuerungFuer(Qt::Key_W), Steuerung::Hoch);
    setzeTastenbelegung(Tastenbelegung());
    EXPECT_EQ(tastenbelegung().steuerungFuer(Qt::Key_Up), Steuerung::Hoch);
}
