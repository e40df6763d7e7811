// The replay tool's command line: the script from a file or standard input, and the exit status.
#pragma once

#include "lauf.h"

#include <string>

namespace quorvel::replay {

// Plays the script that argv[1] names ("-": standard input); relative level paths start from
// the script's folder. programm names the tool in messages. Returns spieleSkript's exit status,
// or 2 with a message for a wrong command line or a script that can't be read.
int fuehreAus(int argc, char** argv, const std::string& programm, const BildLader& lader);

} // namespace quorvel::replay
