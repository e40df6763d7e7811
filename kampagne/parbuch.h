// The par flights: for each level (known by its SHA-256) the autopilot's win, checked by the rules, kept as a script.
#pragma once

#include "rekorde/flug.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::kampagne {

// The par flight of a level that comes with the game lies beside it: "01-weite.qv" has
// "01-weite-par.txt".
std::filesystem::path parDateiZu(const std::filesystem::path& level);

// A par flight checked by the rules: the script's first game, when it wins on a level file of the
// given SHA-256 (as the file is now); else why not. Shares nothing: safe on a thread of its own,
// as playing a flight through takes a moment (some 50 ms for a flight of a few thousand ticks).
struct Parpruefung {
    std::optional<rekorde::Flug> flug;
    std::string fehler;
};
// skriptOrdner: where the script's relative "load" paths start.
Parpruefung pruefePar(std::string_view skript, const std::filesystem::path& skriptOrdner, const std::string& sha256);
// The par flight file beside a level (parDateiZu), checked on it.
Parpruefung pruefeParDatei(const std::filesystem::path& level, const std::string& sha256);

// A folder of par flights, one file "SHA.txt" per level: a recorded flight (a replay script with
// a header, as the records write them) that won on a level file of that SHA-256 when it was
// played through the rules. What the folder holds is also kept in memory, so that a par found
// once stays known when the folder can't be written. A level whose par the autopilot couldn't
// find within its budget gets a file "SHA-ohne.txt", so that it isn't searched again.
class Parbuch {
public:
    // Writes a whole file or returns why it can't; by default schreibeAtomar.
    using Schreiber = std::function<std::optional<std::string>(const std::filesystem::path&, std::string_view)>;
    // The date now, as a record's header writes it; by default the system clock.
    using Uhr = std::function<std::string()>;

    // Files kept; beyond that the oldest go.
    static constexpr std::size_t Hoechstens = 200;

    // ordner empty: no folder, what is found is known in memory only.
    explicit Parbuch(std::filesystem::path ordner, Uhr uhr = {}, Schreiber schreiber = {});

    // The par flight's ticks from "Spiel starten" to the win, when one is known for the level
    // (in memory or in the folder).
    std::optional<std::int64_t> takte(const std::string& sha256);
    // The par flight's script, to be flown again (the ghost).
    std::optional<std::string> skript(const std::string& sha256);

    // Keeps a checked par flight (Parpruefung::flug) as the par of its level. Nothing when it
    // was written, else why not: it is known in memory all the same.
    std::optional<std::string> nimmAuf(rekorde::Flug flug);

    // takte, and when none is known the par flight file beside the level checked and kept now.
    std::optional<std::int64_t> takteMitDatei(const std::filesystem::path& level, const std::string& sha256);

    // The autopilot found no par for the level; it isn't searched again.
    std::optional<std::string> merkeOhnePar(const std::string& sha256, std::string_view grund);
    bool ohnePar(const std::string& sha256);

    const std::filesystem::path& ordner() const { return ordner_; }

private:
    struct Eintrag {
        std::int64_t takte = 0;
        std::string skript;
    };
    const Eintrag* finde(const std::string& sha256);
    std::optional<std::string> schreibe(const std::string& name, std::string_view text);
    void raeumeAuf(const std::filesystem::path& neu) const;

    std::filesystem::path ordner_;
    Uhr uhr_;
    Schreiber schreiber_;
    std::map<std::string, Eintrag, std::less<>> bekannt_;
    std::map<std::string, bool, std::less<>> ohne_;
};

} // namespace quorvel::kampagne
