// Writing large baseline JPEG test pictures (bands or noise) row by row with libjpeg.
#include "bench/testjpeg.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace quorvel::bench {

// Feeds libjpeg one row at a time, so its own buffers hold eight prepared band rows and at most
// one noise row, whatever the height. A row is either picked from the bands or generated just
// before it is written. A file that can't be opened or a stream error gives false, and a partly
// written file is removed.
bool schreibeTestJpeg(const std::string& pfad, const int breite, const int hoehe, const Muster muster)
{
    assert(breite > 0 && breite <= 65500 && hoehe > 0 && hoehe <= 65500);
    std::FILE* const datei = std::fopen(pfad.c_str(), "wb");
    if (!datei)
        return false;

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr fehler{};
    cinfo.err = jpeg_std_error(&fehler);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, datei);
    cinfo.image_width = static_cast<JDIMENSION>(breite);
    cinfo.image_height = static_cast<JDIMENSION>(hoehe);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after, or the
    // defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 85, TRUE);
    jpeg_start_compress(&cinfo, TRUE);

    // Eight bands of rows, each a colour ramp across the width.
    std::vector<std::vector<JSAMPLE>> baender(8, std::vector<JSAMPLE>(static_cast<std::size_t>(breite) * 3));
    for (std::size_t b = 0; b < baender.size(); ++b)
        for (int x = 0; x < breite; ++x) {
            JSAMPLE* const p = &baender[b][static_cast<std::size_t>(x) * 3];
            p[0] = static_cast<JSAMPLE>(b * 32);
            // Green rises in steps 64 pixels wide: x = 130 gives 32, and at x = 1024 the value 256
            // wraps to 0.
            p[1] = static_cast<JSAMPLE>((x / 64) * 16);
            p[2] = static_cast<JSAMPLE>(255 - b * 24);
        }
    std::vector<JSAMPLE> rauschen(muster == Muster::Rauschen ? static_cast<std::size_t>(breite) * 3 : 0);
    // The fixed start repeats the same noise on every run; it must not be 0, which xorshift would
    // never leave.
    std::uint32_t zufall = 2463534242u;
    while (cinfo.next_scanline < cinfo.image_height) {
        // Each band is 64 rows high, so row 512 starts again with band 0.
        JSAMPROW zeile = baender[(cinfo.next_scanline / 64) % baender.size()].data();
        if (muster == Muster::Rauschen) {
            for (JSAMPLE& probe : rauschen) {
                zufall ^= zufall << 13; // xorshift32
                zufall ^= zufall >> 17;
                zufall ^= zufall << 5;
                probe = static_cast<JSAMPLE>(zufall >> 24);
            }
            zeile = rauschen.data();
        }
        jpeg_write_scanlines(&cinfo, &zeile, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Asked before fclose, after which the stream may not be used; fclose can still fail while
    // flushing.
    const bool gut = std::ferror(datei) == 0;
    if (std::fclose(datei) != 0 || !gut) {
        std::remove(pfad.c_str());
        return false;
    }
    return true;
}

} // namespace quorvel::bench
