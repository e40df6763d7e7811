// The game's fixed texts and colours: status texts, lamp colours, the error box's closing dot.
#pragma once

#include "farbwert.h"

#include <cstdint>
#include <string>

namespace quorvel {

std::string lebenText(std::int32_t leben);
std::string dauerText(std::int32_t dauer);
std::string geldText(std::int32_t geld);
std::string geschwindigkeitText(double geschwX, double geschwY);

// The lamp lit by a counted landing on pad n (2..8 light one; 6 wins first).
// Returns the lamp's index 0..7 and its colour value 0x00BBGGRR.
struct LampenFarbe {
    int lampe;
    Farbwert farbe;
};
LampenFarbe lampeFuerPad(int pad);

// An error box shows the message with a closing "." unless its last character
// already is "." or one that sorts before it, such as ")".
std::string fehlerboxText(const std::string& meldung);

} // namespace quorvel
