// Playing a recorded script through the rules, out of sight, to see what the game it holds comes to.
#pragma once

#include "flug.h"
#include "skriptfolge.h"

#include <optional>

namespace quorvel::rekorde {

// The first game the script plays, recorded as the window records one: its ticks, keys and
// result. A game still running when the script ends counts as broken off. Nothing when the
// script starts no game.
std::optional<Flug> spieleNach(Skriptfolge folge);

} // namespace quorvel::rekorde
