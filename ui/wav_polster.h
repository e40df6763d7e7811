// Appending silence to a PCM WAVE file, so that the sound system plays the real sound to its end.
#pragma once

#include <QByteArray>

namespace quorvel::ui {

// Returns the WAVE file wav with millisekunden of silence appended to its
// samples (128 for 8-bit samples, 0 for 16-bit), its header sizes updated and
// every chunk other than "fmt " and "data" left out. A file that is not
// uncompressed PCM WAVE gives an empty array.
QByteArray polstereWav(const QByteArray& wav, int millisekunden);

} // namespace quorvel::ui
