// A flight as a link: "#flug=…" holds the version, the level (its name and a hash of its file, or the
// date of a day's level), an optional player name and the flight's commands, packed and deflated,
// and a check of its bytes.
#pragma once

#include "skript/skript.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvel::teilen {

inline constexpr int LinkVersion = 1;
// What a link may hold: a longer one is refused before it is decoded, a flight that would unpack
// to more is refused while it is.
inline constexpr std::size_t MaxLinkLaenge = 64 * 1024;
inline constexpr std::size_t MaxFlugBytes = 1024 * 1024;
inline constexpr std::size_t MaxSpielerLaenge = 40; // bytes of UTF-8

struct Fluglink {
    std::string level;   // the level file's name without ".qv": "01-weite", "tag-2026-12-18"
    std::string hash;    // the first 16 hex digits of the SHA-256 of the level file
    std::string spieler; // may be empty
    std::vector<skript::Skriptbefehl> befehle; // what follows the script's "load"
    friend bool operator==(const Fluglink&, const Fluglink&) = default;
};

// The 16 hex digits a link keeps of a level file's SHA-256 (64 hex digits).
std::string kurzHash(std::string_view sha256);

// Whether the name is a day's level, "tag-YYYY-MM-DD".
bool istTagesname(std::string_view level);

// "#flug=…": base64url without padding.
std::string fragment(const Fluglink& link);

// The flight in a link: a whole address ("https://…/index.html#flug=…"), the scheme "quorvel:…",
// or the fragment alone ("#flug=…" or "flug=…"); else why not, as a sentence.
std::variant<Fluglink, std::string> leseLink(std::string_view link);

// A replay script as a link: its first command loads a level (a relative path from the script's
// folder), whose file is read for its hash; the rest must be commands and ticks. Else why not.
std::variant<Fluglink, std::string> linkAusSkript(std::string_view skript, const std::filesystem::path& skriptOrdner,
                                                  const std::string& spieler = {});

// The replay script a link holds: a comment, "load LEVEL.qv" (in levelOrdner when one is given),
// and its commands, one a line.
std::string skriptAusLink(const Fluglink& link, const std::string& levelOrdner = {});

// The line a chat takes: "Quorvel · Tagesflug 18.12.2026 · Gold · 41,35 s · Geld 173 · LINK"
// (the medal left out when it is empty).
std::string teiltext(std::string_view levelName, std::string_view medaille, std::int64_t takte, std::int32_t geld,
                     std::string_view adresse);

} // namespace quorvel::teilen
