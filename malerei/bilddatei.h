// Writing a level picture as a JPEG (through libjpeg) or a 24-bit Windows bitmap (by hand).
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel::malerei {

// rgb holds breite * hoehe pixels of red, green, blue, row by row from the top.
std::vector<std::uint8_t> jpegBytes(const std::vector<std::uint8_t>& rgb, int breite, int hoehe, int qualitaet = 92);
std::vector<std::uint8_t> bmpBytes(const std::vector<std::uint8_t>& rgb, int breite, int hoehe);

} // namespace quorvel::malerei
