// Writing large baseline JPEG test pictures row by row, without holding the picture in memory.
#pragma once

#include <string>

namespace quorvel::bench {

// A baseline JPEG of breite x hoehe pixels (4:2:0, quality 85): a few coloured bands, so that the
// compressed size stays small. Returns false (and leaves no file) when it can't be written.
bool schreibeTestJpeg(const std::string& pfad, int breite, int hoehe);

} // namespace quorvel::bench
