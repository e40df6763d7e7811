// The campaign: the levels of a folder in playing order (its kampagne.txt), grouped into the chapters their [Info] names.
#pragma once

#include "levelinfo.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A line of kampagne.txt that was left out, and why (English, for the level maker).
struct Kampagnenproblem {
    std::size_t zeile = 0; // from 1; 0 when it concerns no single line
    std::string text;
    friend bool operator==(const Kampagnenproblem&, const Kampagnenproblem&) = default;
};

// What kampagne.txt says: one level base name per line (the level file is NAME.qv beside it),
// in playing order. Blanks around a name are removed; ';' starts a comment that runs to the end
// of the line. A name that could lead out of the folder ('/', '\', a leading '.'), holds control
// characters or is longer than MaxKampagnenname bytes is left out, and so is a name given
// again: the first place counts.
struct Kampagnenzeile {
    std::string name;
    std::size_t zeile = 0; // from 1
    friend bool operator==(const Kampagnenzeile&, const Kampagnenzeile&) = default;
};
struct Kampagnenliste {
    std::vector<Kampagnenzeile> level;
    std::vector<Kampagnenproblem> probleme;
};
inline constexpr std::size_t MaxKampagnenname = 200;
Kampagnenliste leseKampagnenliste(std::string_view text);

struct Kampagnenlevel {
    std::string basisname; // the file is ORDNER/basisname.qv
    LevelInfo info;
};

struct Kapitel {
    std::string name; // [Info] Kapitel of its levels; empty for levels that name none
    std::vector<Kampagnenlevel> level;
};

struct Kampagne {
    std::vector<Kapitel> kapitel; // in the order of their first level
    std::vector<Kampagnenproblem> probleme;
};

// Reads ORDNER/kampagne.txt and the [Info] of every level it names. Chapters come in the order of
// their first level, each with its levels in playing order. A level whose file is missing is left
// out; a chapter that comes back after another one keeps its first place and takes the later
// levels too; both are noted as problems. A kampagne.txt that is missing, can't be read or is larger
// than MaxKampagnendatei bytes gives no chapters and one problem.
inline constexpr std::size_t MaxKampagnendatei = 1u << 20;
Kampagne leseKampagne(const std::string& ordner);

} // namespace quorvel
