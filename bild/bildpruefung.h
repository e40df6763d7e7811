// What a background picture's file is, by its name's extension, and our own checks of its headers before any decoder sees it (no Qt).
#pragma once

#include "level/datei.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

enum class Bildart { bmp, ico, jpeg, metafile, unbekannt };

// The text after the last dot of the file's own name (not of a folder), as written.
std::string_view endungVon(std::string_view pfad);
Bildart artZurEndung(std::string_view endung);

// The error box's message for a picture of this kind that can't be decoded.
std::string ungueltigText(Bildart art);

// Our checks of the open picture file of groesse bytes before it is decoded: nothing when the decoder
// may go on, else the error box's message (without its closing "."). A bmp's headers against the
// file's length; an icon's first picture, if a PNG, its chunks against its data. Other kinds pass.
std::optional<std::string> pruefeVorDemDekodieren(const Dateideskriptor& datei, Bildart art, std::uint64_t groesse);

} // namespace quorvel
