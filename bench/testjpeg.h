// Writing large baseline JPEG test pictures row by row, without holding the picture in memory.
#pragma once

#include <string>

namespace quorvel::bench {

enum class Muster {
    Baender,  // a few coloured bands: compresses to little, like a drawn background
    Rauschen, // random pixels: the most data per pixel a picture can have
};

// A baseline JPEG of breite x hoehe pixels (4:2:0, quality 85) in the given pattern.
// Returns false (and leaves no file) when it can't be written.
bool schreibeTestJpeg(const std::string& pfad, int breite, int hoehe, Muster muster = Muster::Baender);

} // namespace quorvel::bench
