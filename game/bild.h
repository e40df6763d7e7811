// A decoded background picture: the part of it that the 750 x 500 playfield can show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

struct Bild {
    std::int32_t breite = 0; // at most the playfield's width
    std::int32_t hoehe = 0;  // at most the playfield's height
    std::vector<std::uint32_t> pixel; // 0xAARRGGBB, row by row, breite * hoehe entries
};

// What loading a picture gives: the picture, or the text of the error box; neither when the
// level names no picture file that exists (the playfield keeps what it shows).
struct BildErgebnis {
    std::shared_ptr<const Bild> bild;
    std::string fehler;
};

} // namespace quorvel
