// Test doubles for the game: level texts.
#include "testumgebung.h"

namespace quorvel::test {

std::string levelMitPads(const std::vector<std::pair<int, Punkt>>& pads, const std::string& rest)
{
    std::string text;
    for (const auto& [n, p] : pads)
        text += "[" + std::to_string(n) + "]\nLeft=" + std::to_string(p.left) + "\ntop=" + std::to_string(p.top) + "\n";
    return text + rest;
}

} // namespace quorvel::test
