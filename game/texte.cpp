// The game's fixed texts and colours.
#include "texte.h"

#include "runden.h"

#include <array>
#include <cassert>

namespace quorvel {

std::string lebenText(std::int32_t leben) { return "Leben: " + std::to_string(leben); }
std::string dauerText(std::int32_t dauer) { return "Dauer: " + std::to_string(dauer); }
std::string geldText(std::int32_t geld) { return "Geld: " + std::to_string(geld); }

std::string geschwindigkeitText(double geschwX, double geschwY)
{
    return "Geschwindigkeit: " + std::to_string(rundeGerade(geschwX)) + " , " + std::to_string(rundeGerade(geschwY));
}

LampenFarbe lampeFuerPad(int pad)
{
    // Top row: boardings at pads 2, 3, 4, 5; bottom row: deliveries at 9, 8, 7 (6 wins).
    static constexpr std::array<LampenFarbe, 8> tabelle{{
        {0, 0x00CE000B}, // pad 2
        {2, 0x000000CE}, // pad 3
        {4, 0x00408000}, // pad 4
        {6, 0x0000B7D7}, // pad 5
        {7, 0x00000000}, // pad 6: never lit, the game is won first
        {5, 0x0097FF79}, // pad 7
        {3, 0x009595FF}, // pad 8
        {1, 0x00FF5B7C}, // pad 9
    }};
    assert(pad >= 2 && pad <= 9);
    return tabelle[static_cast<std::size_t>(pad - 2)];
}

std::string fehlerboxText(const std::string& meldung)
{
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > static_cast<unsigned char>('.'))
        return meldung + ".";
    return meldung;
}

} // namespace quorvel
