// The game's sounds: one row each, with the number the replay prints, its file and when it plays.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <string_view>

namespace quorvel {

enum class Klang { Absturz, Sieg, Landung };

struct Klangzeile {
    Klang klang;
    int nummer;             // the sound's number, as the replay's events name it ("sound 4")
    std::string_view datei; // the built-in recording, under the resources' "sounds/"
    std::string_view wann;
};

inline constexpr std::array<Klangzeile, 3> Klangtabelle{{
    {Klang::Absturz, 1, "sound1.wav", "a life is lost"},
    {Klang::Sieg, 2, "sound2.wav", "the game is won"},
    {Klang::Landung, 4, "sound4.wav", "the taxi lands after flying"},
}};

constexpr const Klangzeile& zeileVon(Klang klang)
{
    const Klangzeile& zeile = Klangtabelle[static_cast<std::size_t>(klang)];
    assert(zeile.klang == klang);
    return zeile;
}

} // namespace quorvel
