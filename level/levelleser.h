// Reading a level file's text into what the rules use of it.
#pragma once

#include "game/levelinhalt.h"

#include <string_view>

namespace quorvel {

// Keeps only what the game asks for, so that a huge file of other keys costs
// no memory beyond its own bytes. Where a section or a key stands twice, the
// first counts.
LevelInhalt leseLevelInhalt(std::string_view text);

} // namespace quorvel
