// SHA-256 of bytes and of a file's contents, as lower-case hex: how a level is known among the records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quorvel::rekorde {

// The 64 hex digits of the SHA-256 of the bytes.
std::string sha256(std::span<const std::uint8_t> bytes);
std::string sha256(std::string_view text);

// The SHA-256 of the regular file's whole contents; nothing when it can't be read.
std::optional<std::string> sha256VonDatei(const std::string& pfad);

} // namespace quorvel::rekorde
