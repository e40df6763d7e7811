// Decoding the top-left part of a JPEG picture with libjpeg, within a fixed memory bound.
#pragma once

#include <cstdint>
#include <cstdio>

namespace quorvel {

// Most memory libjpeg may take for whole-picture buffers (progressive and multi-scan files).
inline constexpr long jpegSpeicherGrenze = 64L * 1024 * 1024;

// Gives room for breite * hoehe pixels once the visible size is known, or nullptr when there is
// no memory for them. Must not throw.
using JpegZiel = std::uint32_t* (*)(void* kontext, int breite, int hoehe) noexcept;

// Decodes at most the top-left maxBreite x maxHoehe pixels of the JPEG read from datei.
// Only those rows are decoded, and only that width is converted; a baseline picture of any
// size needs little memory. Warnings (such as a file cut short, whose missing part libjpeg
// fills in) are ignored.
//
// After the header, ziel(kontext, b, h) is asked once for room for the b x h visible pixels
// (b at most maxBreite, h at most maxHoehe). On success the function returns 0, sets *breite
// and *hoehe to b and h and has written b * h pixels, 0xFFRRGGBB, row after row without gaps.
// On a fatal libjpeg error, or when ziel gives no room, it returns 1 and sets *meldung to
// libjpeg's message code (JERR_OUT_OF_MEMORY for no room).
int leseJpegAusschnitt(std::FILE* datei, JpegZiel ziel, void* kontext, int maxBreite, int maxHoehe,
                       int* breite, int* hoehe, int* meldung);

} // namespace quorvel
