// Checking an icon (.ico) file's first picture before Qt decodes it: where it lies, and a PNG's chunks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace quorvel {

// Bytes at the start of an icon file that name its first picture: the 6-byte directory header
// and the first 16-byte directory entry.
inline constexpr std::size_t icoKopfBytes = 6 + 16;

// Where the first picture's data lies in the file, as its directory entry says.
struct IcoEintrag {
    std::uint64_t ab = 0;     // offset from the start of the file
    std::uint64_t laenge = 0; // bytes, as declared (the file may be shorter)
};

// The first directory entry, from the file's first icoKopfBytes bytes; nothing when the header
// is not that of an icon or cursor file with at least one picture.
std::optional<IcoEintrag> ersterIcoEintrag(std::span<const std::uint8_t> kopf);

// Whether the bytes start with the PNG signature.
bool istPng(std::span<const std::uint8_t> daten);

// A PNG picture's chunks, from the signature on: true when no chunk declares more data than
// the bytes hold. libpng allocates (and clears) a chunk's declared length before it finds the
// data missing, so one such chunk in a few hundred bytes could take gigabytes.
bool pngChunksImRahmen(std::span<const std::uint8_t> png);

} // namespace quorvel
