// Loading a level's background picture by its file name's extension (bmp, jpg/jpeg, ico, wmf/emf).
#pragma once

#include "game/bild.h"

#include <string>

namespace quorvel {

// Decodes the picture at pfad and keeps only its top-left 750 x 500 pixels.
// On failure BildErgebnis::fehler holds the message for the error box
// (without the closing "." that the box adds):
//   "Unknown picture file extension (.EXT)"   EXT as written after the last dot of the file's name
//   "Cannot open file NAME"                   NAME is pfad as given
//   "Bitmap image is not valid"               damaged or truncated bmp
//   "JPEG error #N"                           libjpeg's message number of a fatal decoding error
//   further texts for icons and metafiles
BildErgebnis ladeHintergrundbild(const std::string& pfad);

} // namespace quorvel
