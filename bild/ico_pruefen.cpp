// Checking an icon (.ico) file's first picture before Qt decodes it: where it lies, and a PNG's chunks.
#include "ico_pruefen.h"

#include "bytefolge.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace quorvel {

namespace {

constexpr std::array<std::uint8_t, 8> pngSignatur{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

} // namespace

std::optional<IcoEintrag> ersterIcoEintrag(const std::span<const std::uint8_t> kopf)
{
    if (kopf.size() < icoKopfBytes)
        return std::nullopt;
    const std::uint32_t reserviert = lies16Le(kopf, 0);
    const std::uint32_t art = lies16Le(kopf, 2); // 1 icon, 2 cursor
    const std::uint32_t anzahl = lies16Le(kopf, 4);
    if (reserviert != 0 || (art != 1 && art != 2) || anzahl == 0)
        return std::nullopt;
    return IcoEintrag{lies32Le(kopf, 6 + 12), lies32Le(kopf, 6 + 8)};
}

bool istPng(const std::span<const std::uint8_t> daten)
{
    return daten.size() >= pngSignatur.size() && std::equal(pngSignatur.begin(), pngSignatur.end(), daten.begin());
}

bool pngChunksImRahmen(const std::span<const std::uint8_t> png)
{
    assert(istPng(png));
    // Each chunk: 4-byte length, 4-byte type, the data, 4-byte CRC.
    std::uint64_t stelle = pngSignatur.size();
    while (stelle + 8 <= png.size()) {
        const std::uint64_t laenge = lies32Be(png, static_cast<std::size_t>(stelle));
        if (stelle + 12 + laenge > png.size())
            return false;
        const bool ende = std::equal(png.begin() + static_cast<std::ptrdiff_t>(stelle + 4),
                                     png.begin() + static_cast<std::ptrdiff_t>(stelle + 8),
                                     std::begin("IEND"));
        if (ende)
            return true;
        stelle += 12 + laenge;
    }
    // Cut short between chunks: libpng stops at the end of the data without a large allocation.
    return true;
}

} // namespace quorvel
