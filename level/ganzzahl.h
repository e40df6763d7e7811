// Reading an integer value of a level file: decimal with sign, or hexadecimal after $, x, X, 0x, 0X.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// Leading spaces (not tabs) are skipped; anything else that is not exactly one number
// (trailing text, a sign before a hex prefix, more than 8 hex digits, a decimal
// outside the 32-bit range, an empty text) gives no value.
std::optional<std::int32_t> leseGanzzahl(std::string_view text);

inline std::int32_t leseGanzzahl(std::string_view text, std::int32_t vorgabe)
{
    return leseGanzzahl(text).value_or(vorgabe);
}

} // namespace quorvel
