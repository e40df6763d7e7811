// Reading one line of a replay script into a command.
#pragma once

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

struct Befehl {
    enum class Art { Load, Start, Pause, Resume, Abort, Quit, Tick };
    Art art = Art::Tick;
    std::optional<std::string> pfad; // load: the picked file; none when the dialog is cancelled
    std::int64_t perioden = 1;       // tick: how many timer periods
    Tasten tasten;                   // tick: keys pressed at each key stage
    friend bool operator==(const Befehl&, const Befehl&) = default;
};

struct Leerzeile {};

// A blank or comment line, a command, or the reason the line can't be understood.
using Zeile = std::variant<Leerzeile, Befehl, std::string>;
Zeile leseZeile(std::string_view text);

// The keys as a script writes them: any of L, R, U, or "-" for none.
std::string tastenWort(const Tasten& tasten);

// The command's word as printed in the output.
std::string_view wort(Befehl::Art art);

} // namespace quorvel::replay
