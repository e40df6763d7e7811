// Writing JPEG test pictures row by row with libjpeg: any rows, or large pictures in bands or noise.
#include "testjpeg.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace quorvel::bench {

// Writes a picture into a JPEG file one row at a time, asking the caller's function for row 0,
// then 1, and so on, so one row at a time is enough. The pattern writer builds such a row
// function, either from eight prepared bands or from one buffer refilled with noise, and hands it
// to the general writer. The order of the libjpeg setup calls matters: defaults first, then colour
// space, then the settings that override what those two chose.
bool schreibeJpeg(const std::string& pfad, const int breite, const int hoehe, const JpegArt& art,
                  const JpegZeile& zeile)
{
    assert(breite > 0 && breite <= 65500 && hoehe > 0 && hoehe <= 65500);
    assert(zeile);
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
    cinfo.input_components = art.komponenten;
    cinfo.in_color_space = art.eingabe;
    jpeg_set_defaults(&cinfo);
    jpeg_set_colorspace(&cinfo, art.gespeichert);
    if (art.gespeichert == JCS_YCbCr) {
        // Only the first component, Y, is changed; the chroma ones stay at 1, so 2 here halves
        // chroma both ways. It must follow jpeg_set_colorspace, which resets the factors.
        cinfo.comp_info[0].h_samp_factor = art.chromaTeiler;
        cinfo.comp_info[0].v_samp_factor = art.chromaTeiler;
    }
    cinfo.write_Adobe_marker = art.adobeMarke && art.komponenten == 4;
    jpeg_set_quality(&cinfo, art.qualitaet, TRUE);
    if (art.progressiv)
        jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // libjpeg's row type isn't const, though the compressor only reads the samples.
        JSAMPROW z = const_cast<JSAMPROW>(zeile(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &z, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    const bool gut = std::ferror(datei) == 0;
    // fclose comes first in the condition, so the file is closed even after an earlier error, and
    // bytes that fail at the last flush count too.
    if (std::fclose(datei) != 0 || !gut) {
        std::remove(pfad.c_str());
        return false;
    }
    return true;
}

bool schreibeTestJpeg(const std::string& pfad, const int breite, const int hoehe, const Muster muster)
{
    // Eight bands of rows, each a colour ramp across the width.
    std::vector<std::vector<JSAMPLE>> baender(8, std::vector<JSAMPLE>(static_cast<std::size_t>(breite) * 3));
    for (std::size_t b = 0; b < baender.size(); ++b)
        for (int x = 0; x < breite; ++x) {
            JSAMPLE* const p = &baender[b][static_cast<std::size_t>(x) * 3];
            p[0] = static_cast<JSAMPLE>(b * 32);
            // Steps every 64 pixels and wraps: x = 1000 gives 240, x = 1024 gives 256, stored as
            // 0.
            p[1] = static_cast<JSAMPLE>((x / 64) * 16);
            p[2] = static_cast<JSAMPLE>(255 - b * 24);
        }
    std::vector<JSAMPLE> rauschen(muster == Muster::Rauschen ? static_cast<std::size_t>(breite) * 3 : 0);
    std::uint32_t zufall = 2463534242u;
    const auto zeile = [&](const int y) -> const JSAMPLE* {
        if (muster == Muster::Baender)
            return baender[static_cast<std::size_t>(y / 64) % baender.size()].data();
        for (JSAMPLE& probe : rauschen) {
            zufall ^= zufall << 13; // xorshift32
            zufall ^= zufall >> 17;
            zufall ^= zufall << 5;
            probe = static_cast<JSAMPLE>(zufall >> 24);
        }
        return rauschen.data();
    };
    JpegArt art;
    art.qualitaet = 85;
    return schreibeJpeg(pfad, breite, hoehe, art, zeile);
}

} // namespace quorvel::bench
