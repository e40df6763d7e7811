// The replay tool's two link commands: --als-link SCRIPT prints the fragment "#flug=…" of a script,
// --aus-link LINK prints the script a link holds.
#pragma once

#include <optional>
#include <string>

// The exit status when the command line is one of them (0, or 1 with a message on standard
// error for what can't be encoded or decoded); none for every other command line.
std::optional<int> fuehreLinkBefehlAus(int argc, char** argv, const std::string& programm);
