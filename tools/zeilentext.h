// Trimming the lines of the tools' own text formats (replay scripts, level descriptions).
#pragma once

#include <string_view>

namespace quorvel {

// Blanks of a script or description line; a CR is one, so that CR LF files read like LF files.
constexpr bool istZeilenLeer(char c) { return c == ' ' || c == '\t' || c == '\r'; }

constexpr std::string_view trimmeZeile(std::string_view s)
{
    while (!s.empty() && istZeilenLeer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && istZeilenLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

} // namespace quorvel
