// Reading fixed-size integers out of a picture file's header bytes.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel {

// Joins the low byte first: 0x34, 0x12 gives 0x1234. The assert is the one bounds check here, so
// the caller must make sure both bytes exist.
inline std::uint16_t lies16Le(const std::span<const std::uint8_t> b, const std::size_t stelle)
{
    assert(stelle + 2 <= b.size());
    return static_cast<std::uint16_t>(b[stelle] | (b[stelle + 1] << 8));
}

inline std::uint32_t lies32Le(const std::span<const std::uint8_t> b, const std::size_t stelle)
{
    return lies16Le(b, stelle) | (static_cast<std::uint32_t>(lies16Le(b, stelle + 2)) << 16);
}

// Each byte is widened to unsigned before its shift, so a first byte of 0x80 or more gives a large
// positive length, not a negative one.
inline std::uint32_t lies32Be(const std::span<const std::uint8_t> b, const std::size_t stelle)
{
    assert(stelle + 4 <= b.size());
    return (static_cast<std::uint32_t>(b[stelle]) << 24) | (static_cast<std::uint32_t>(b[stelle + 1]) << 16) |
           (static_cast<std::uint32_t>(b[stelle + 2]) << 8) | static_cast<std::uint32_t>(b[stelle + 3]);
}

} // namespace quorvel
