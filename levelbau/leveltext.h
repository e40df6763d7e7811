// The text of a generated level file (.qv): name comment, picture, pads, obstacles, [Info].
#pragma once

#include "beschreibung.h"

#include <string>

namespace quorvel::levelbau {

// One obstacle per solid shape, in the description's order; [Info] last, with the texts that
// the description gives. bildname is the picture's file name beside the level file; quelle
// names the description.
std::string levelText(const Beschreibung& b, const std::string& bildname, const std::string& quelle);

} // namespace quorvel::levelbau
