// Trimming and splitting the lines of the tools' own text formats (replay scripts, level descriptions).
#pragma once

#include <string_view>
#include <vector>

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

// The words of a line, split at blanks.
inline std::vector<std::string_view> zeilenWoerter(std::string_view s)
{
    std::vector<std::string_view> liste;
    while (true) {
        s = trimmeZeile(s);
        if (s.empty())
            return liste;
        std::size_t ende = 0;
        while (ende < s.size() && !istZeilenLeer(s[ende]))
            ++ende;
        liste.push_back(s.substr(0, ende));
        s.remove_prefix(ende);
    }
}

} // namespace quorvel
