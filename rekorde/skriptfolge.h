// A replay script read whole and handed out step by step: a menu command, or one timer period with its keys.
#pragma once

#include "skript/skript.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::rekorde {

class Skriptfolge {
public:
    // A script is never near this long; a longer file is refused rather than read.
    static constexpr std::uintmax_t MaxGroesse = 16u << 20;

    // The script's commands; ordner is where its relative "load" paths start.
    Skriptfolge(std::vector<skript::Skriptbefehl> befehle, std::filesystem::path ordner);

    // The next step: a menu command ("load" with its path made absolute), or one period of a
    // "tick N" (perioden is 1). Nothing after the last.
    std::optional<skript::Skriptbefehl> naechster();
    bool amEnde() const { return index_ >= befehle_.size(); }
    // The share of the script's timer periods handed out, 0 to 100 (100 for a script without any).
    int prozent() const { return perioden_ == 0 ? 100 : static_cast<int>(gespielt_ * 100 / perioden_); }

private:
    std::vector<skript::Skriptbefehl> befehle_;
    std::filesystem::path ordner_;
    std::size_t index_ = 0;
    std::int64_t periode_ = 0; // periods of befehle_[index_] handed out
    std::int64_t perioden_ = 0; // the periods of all its ticks
    std::int64_t gespielt_ = 0; // the periods handed out
};

// A script's text read into a Skriptfolge, or why it can't be: "NAME:LINE: reason" as the replay
// tool says it.
struct GelesenesSkript {
    std::optional<Skriptfolge> folge;
    std::string fehler;
    long zeile = 0; // the line that is no command; 0 when the fault is not in a line
};
GelesenesSkript leseSkript(std::string_view text, std::string_view name, const std::filesystem::path& ordner);

// A script file's text; nothing with the reason in fehler when it can't be read or is too long.
std::optional<std::string> leseSkriptdatei(const std::filesystem::path& pfad, std::string& fehler);

} // namespace quorvel::rekorde
