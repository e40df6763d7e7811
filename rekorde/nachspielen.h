// Playing a recorded script through the rules, out of sight, to see what the game it holds comes to.
#pragma once

#include "flug.h"
#include "skriptfolge.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace quorvel::rekorde {

// The first game the script plays, recorded as the window records one: its ticks, keys and
// result. A game still running when the script ends counts as broken off. Nothing when the
// script starts no game, or runs more than hoechstens timer periods before its game ends.
std::optional<Flug> spieleNach(Skriptfolge folge,
                               std::int64_t hoechstens = std::numeric_limits<std::int64_t>::max());

} // namespace quorvel::rekorde
