// The session's numbers that both windows keep to: the top watching speed and the delay before a game's record is written.
#pragma once

namespace quorvel::sitzung {

// A recorded flight is watched at 1 to GroesstesTempo times the game's speed.
inline constexpr int GroesstesTempo = 8;

// Milliseconds from a game's end to its record written (and a win checked by the rules): a
// moment later, so that the window has shown the game's end (the win window) first.
inline constexpr int SpeicherVerzug = 200;

// A gamepad's stick counts as an arrow key beyond this share of its travel from the middle.
inline constexpr double GamepadTotzone = 1.0 / 3;

} // namespace quorvel::sitzung
