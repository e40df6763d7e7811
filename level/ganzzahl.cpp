// Reading an integer value of a level file.
#include "ganzzahl.h"

namespace quorvel {
namespace {

// Turns the text of one number into 32 bits or into no value. leseGanzzahl strips spaces and picks
// the base by prefix, then hands the rest to leseHex or leseDezimal, which must use up every
// character. A sign is known only to leseDezimal, so "-0x10" ends there and fails at the x.
int hexZiffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> leseHex(std::string_view ziffern)
{
    // Eight digits fill 32 bits exactly, so wert can't overflow; FFFFFFFF comes out as -1.
    if (ziffern.empty() || ziffern.size() > 8)
        return std::nullopt;
    std::uint32_t wert = 0;
    for (const char c : ziffern) {
        const int z = hexZiffer(c);
        if (z < 0)
            return std::nullopt;
        wert = wert * 16 + static_cast<std::uint32_t>(z);
    }
    return static_cast<std::int32_t>(wert); // the digits are a 32-bit pattern
}

std::optional<std::int32_t> leseDezimal(std::string_view text)
{
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        wert = wert * 10 + (c - '0');
        // Checked after each digit, so wert never nears the 64-bit limit however long the text is.
        // 2147483648 itself must pass here, as it is valid with a minus; without one it fails
        // below.
        if (wert > 2147483648LL)
            return std::nullopt;
    }
    if (negativ)
        wert = -wert;
    if (wert > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

} // namespace

std::optional<std::int32_t> leseGanzzahl(std::string_view text)
{
    // Spaces only: a tab before the number makes it no number.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X"))
        return leseHex(text.substr(2));
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return leseHex(text.substr(1));
    return leseDezimal(text);
}

} // namespace quorvel
