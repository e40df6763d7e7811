// The game's fixed texts: the status bar's and the error box's closing dot.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// The labels the status bar's texts begin with; the window shows them in the player's language.
inline constexpr std::string_view LebenBeschriftung = "Leben: ";
inline constexpr std::string_view GeschwindigkeitBeschriftung = "Geschwindigkeit: ";
inline constexpr std::string_view DauerBeschriftung = "Dauer: ";
inline constexpr std::string_view GeldBeschriftung = "Geld: ";

// The box at the end of a lost game.
inline constexpr std::string_view VerlorenText = "Verloren!";

std::string lebenText(std::int32_t leben);
std::string dauerText(std::int32_t dauer);
std::string geldText(std::int32_t geld);
std::string geschwindigkeitText(double geschwX, double geschwY);

// An error box shows the message with a closing "." unless its last character
// already is "." or one that sorts before it, such as ")".
std::string fehlerboxText(const std::string& meldung);

} // namespace quorvel
