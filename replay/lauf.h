// Playing a replay script through the game and printing the state after every step.
#pragma once

#include "level/dateiumgebung.h"

#include <functional>
#include <istream>
#include <ostream>
#include <string>

namespace quorvel::replay {

// Runs the script read from ein; skriptName names it in messages and ordner is
// the folder that relative level paths start from. Returns the exit status:
// 0 when the script ran to its end or to "quit", 2 on a line that can't be
// understood or a script that can't be read.
int spieleSkript(std::istream& ein, const std::string& skriptName, const std::string& ordner, std::ostream& aus,
                 std::ostream& fehler, const BildLader& lader);

} // namespace quorvel::replay
