// Decoding the top-left part of a JPEG picture with libjpeg, within a fixed memory bound.
#pragma once

#include <cstdint>
#include <cstdio>

namespace quorvel {

// Most memory libjpeg may take for whole-picture buffers (progressive and multi-scan files).
inline constexpr long jpegSpeicherGrenze = 64L * 1024 * 1024;

// Decodes at most the top-left maxBreite x maxHoehe pixels of the JPEG read from datei.
// Only those rows are decoded, and only that width is converted; a baseline picture of any
// size needs little memory. Warnings (such as a file cut short, whose missing part libjpeg
// fills in) are ignored.
//
// ziel must have room for maxBreite * maxHoehe pixels. On success the function returns 0,
// sets *breite and *hoehe (at most maxBreite, maxHoehe) and has written *breite * *hoehe
// pixels, 0xFFRRGGBB, row after row without gaps. On a fatal libjpeg error it returns 1 and
// sets *meldung to libjpeg's message code.
int leseJpegAusschnitt(std::FILE* datei, std::uint32_t* ziel, int maxBreite, int maxHoehe,
                       int* breite, int* hoehe, int* meldung);

} // namespace quorvel
