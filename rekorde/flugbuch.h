// The store of recorded games in one folder: the last 50 and every personal best, each a replay script written atomically.
#pragma once

#include "flug.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::rekorde {

// A recorded game in the folder, known by its header.
struct Eintrag {
    std::filesystem::path datei;
    Kopf kopf;
    std::uint64_t folge = 0; // its place in the order the store wrote them (from its name); 0: unknown
};

// A flight that holds a personal best of its level: the most Geld in a won game, the fastest
// win, or both. Only wins whose script, played by the rules on the level with their header's
// SHA-256, wins with their header's result count, whatever the header says; of equal results
// the earlier holds the best.
struct Bestleistung {
    Eintrag eintrag;
    bool meistesGeld = false;
    bool schnellsterSieg = false;
};

// Each game is a file "flug-N-DATE.txt" of the folder, its header saying what the store needs:
// there is no index to disagree with the files. N counts up with every game written: the order
// of the games and which of them go are decided by it, never by the date a header claims (a
// clock that once ran ahead, or a file written by hand, can't push newer games out); files of
// the older form "flug-DATE.txt" count as older than all numbered ones. Files that are not
// readable records are left alone and never listed. A win is believed only once its script has
// been played by the rules; the SHA-256 of each record so checked is kept in PruefDatei, so that
// it is played only once.
class Flugbuch {
public:
    // Writes a whole file or returns why it can't; by default schreibeAtomar.
    using Schreiber = std::function<std::optional<std::string>(const std::filesystem::path&, std::string_view)>;
    // The date now, as Kopf::datum writes it; by default the system clock.
    using Uhr = std::function<std::string()>;

    static constexpr std::size_t LetzteFluege = 50;
    // The SHA-256 of each record file whose win was checked by playing it, one a line.
    static constexpr std::string_view PruefDatei = "gepruefte-siege.txt";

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
    // The wins among fluege (in their order) whose scripts win with their results when played.
    std::vector<Eintrag> bestaetigteSiege(const std::vector<Eintrag>& fluege) const;
    void merkeGeprueft(const std::string& sha) const;
    void ladeGeprueft() const;
    void schreibeGeprueft() const;

    std::filesystem::path ordner_;
    Uhr uhr_;
    Schreiber schreiber_;
    mutable std::optional<std::set<std::string>> geprueft_; // PruefDatei, read when first needed
    mutable std::set<std::string> abgelehnt_;               // records whose wins did not hold, this run
};

// The date now in UTC as Kopf::datum writes it.
std::string jetztUtc();

// Whether the flight's script, played by the rules on its level file as it is now, comes to the
// result it claims: a win on a level whose file still has the recorded SHA-256.
bool bestaetigeSieg(const Flug& flug);
// The same for a record's text as it stands in its file at pfad.
bool bestaetigeSieg(std::string_view text, const std::filesystem::path& pfad);

} // namespace quorvel::rekorde
