// The store of recorded games in one folder: the last 50 and every personal best, each a replay script written atomically.
#pragma once

#include "flug.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::rekorde {

// A recorded game in the folder, known by its header.
struct Eintrag {
    std::filesystem::path datei;
    Kopf kopf;
};

// A flight that holds a personal best of its level: the most Geld in a won game, the fastest
// win, or both. Only wins whose script replayed to their result count; of equal results the
// earlier holds the best.
struct Bestleistung {
    Eintrag eintrag;
    bool meistesGeld = false;
    bool schnellsterSieg = false;
};

// Each game is a file "flug-DATE.txt" of the folder, its header saying what the store needs:
// there is no index to disagree with the files. Files that are not readable records are left
// alone and never listed.
class Flugbuch {
public:
    // Writes a whole file or returns why it can't; by default schreibeAtomar.
    using Schreiber = std::function<std::optional<std::string>(const std::filesystem::path&, std::string_view)>;
    // The date now, as Kopf::datum writes it; by default the system clock.
    using Uhr = std::function<std::string()>;

    static constexpr std::size_t LetzteFluege = 50;

    explicit Flugbuch(std::filesystem::path ordner, Uhr uhr = {}, Schreiber schreiber = {});

    struct Speicherung {
        std::optional<Eintrag> eintrag; // the flight as stored; nothing when it couldn't be
        std::string fehler;             // why it couldn't
        bool neuesGeld = false;         // a new best of its level: the most Geld
        bool neueZeit = false;          // a new best of its level: the fastest win
    };

    // Dates the flight, checks a win by playing its script through the rules (and the level
    // file against its SHA-256), writes it, then removes the flights no longer kept. A failure
    // to write removes nothing.
    Speicherung speichere(Flug flug);

    std::vector<Eintrag> fluege() const; // newest first
    std::vector<Bestleistung> bestleistungen() const; // newest first
    std::optional<Eintrag> letzterFlug() const;
    std::optional<Eintrag> schnellsterSieg(std::string_view sha256) const;

    const std::filesystem::path& ordner() const { return ordner_; }

private:
    void raeumeAuf(const std::filesystem::path& neu) const;

    std::filesystem::path ordner_;
    Uhr uhr_;
    Schreiber schreiber_;
};

// The date now in UTC as Kopf::datum writes it.
std::string jetztUtc();

// Whether the flight's script, played by the rules on its level file as it is now, comes to the
// result it claims: a win on a level whose file still has the recorded SHA-256.
bool bestaetigeSieg(const Flug& flug);

} // namespace quorvel::rekorde
