// Raw deflate (RFC 1951) of our own, the same C++ on the desktop, in the tools and in the page:
// a compressor with fixed Huffman codes and an inflater of every kind of block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel::teilen {

// One final block with the fixed codes, repeats found in the last 32 KiB. Any inflater reads it.
std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> daten);

// The bytes of a raw deflate stream (stored, fixed or dynamic blocks); none when the stream is
// damaged, ends early, has anything but zero bits after its last block, or would unpack to more
// than hoechstens bytes.
std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> strom, std::size_t hoechstens);

} // namespace quorvel::teilen
