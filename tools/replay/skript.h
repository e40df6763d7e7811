// Reading one line of a replay script into a command.
#pragma once

#include "game/befehle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace quorvel::replay {

struct Tasten {
    bool links = false;
    bool rechts = false;
    bool hoch = false;
    friend bool operator==(const Tasten&, const Tasten&) = default;
};

// One command of a script: a menu command of the game, or timer periods with keys held.
struct Skriptbefehl {
    std::optional<Befehl> menue;     // the menu command; none for "tick"
    std::optional<std::string> pfad; // load: the picked file; none when the dialog is cancelled
    std::int64_t perioden = 1;       // tick: how many timer periods
    Tasten tasten;                   // tick: keys pressed at each key stage
    friend bool operator==(const Skriptbefehl&, const Skriptbefehl&) = default;
};

struct Leerzeile {};

// A blank or comment line, a command, or the reason the line can't be understood.
using Zeile = std::variant<Leerzeile, Skriptbefehl, std::string>;
Zeile leseZeile(std::string_view text);

// The keys as a script writes them: any of L, R, U, or "-" for none.
std::string tastenWort(const Tasten& tasten);

// The command's word in a script and in the output: the menu command's, or "tick".
std::string_view wort(const Skriptbefehl& befehl);

} // namespace quorvel::replay
