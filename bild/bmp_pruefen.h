// Checking a bitmap (.bmp) file's headers against its length before the picture is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel {

// What the header check finds.
enum class BmpBefund {
    gueltig,   // headers sane, all pixel data lies inside the file
    ungueltig, // damaged, truncated or of a kind we do not read
    zuGross,   // sane, but decoding would need more memory than a background picture may take
};

// Bytes at the start of the file that the check looks at: the 14-byte file header and the
// largest info header (BITMAPV5HEADER, 124 bytes).
inline constexpr std::size_t bmpKopfBytes = 14 + 124;

// Most memory a decoded bitmap may take, counted at 4 bytes per pixel.
inline constexpr std::uint64_t bmpGrenzeBytes = 64ull * 1024 * 1024;

// anfang holds the file's first bytes: all of them, or at least bmpKopfBytes.
// dateigroesse is the file's length in bytes.
BmpBefund pruefeBmpKopf(std::span<const std::uint8_t> anfang, std::uint64_t dateigroesse);

} // namespace quorvel
