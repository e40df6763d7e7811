// Writing the game's state as one line of JSON.
#pragma once

#include "game/anzeige.h"
#include "game/spielzustand.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::replay {

// A JSON string literal; bytes that are not UTF-8 become U+FFFD.
std::string jsonText(std::string_view text);

// The shortest text that reads back as exactly the same double.
std::string jsonZahl(double wert);

std::string zustandsZeile(std::string_view befehl, std::int64_t ticks, const Spielzustand& z, const Anzeige& a,
                          const std::vector<std::string>& ereignisse);

} // namespace quorvel::replay
