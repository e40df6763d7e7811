// Picture files for the levels: baseline JPEG with optimised Huffman tables, and bottom-up 24-bit BMP.
#include "bilddatei.h"

#include <cassert>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#ifndef QUORVEL_OHNE_JPEG
#include <jpeglib.h>
#endif

namespace quorvel::malerei {
namespace {

#ifndef QUORVEL_OHNE_JPEG

// Encodes an RGB picture in memory into the bytes of a file, through libjpeg or by writing the
// bitmap's header and rows directly. On a fatal libjpeg error the callback jumps back into the
// encoder, which cleans up and throws a C++ exception instead. Both encoders take the same pixel
// layout and return the finished bytes; saving them is left to the caller.
struct Fehlerbehandlung {
    // Must stay the first member: the callback receives a pointer to this part and casts it to the
    // whole struct.
    jpeg_error_mgr basis;
    std::jmp_buf sprung;
};

[[noreturn]] void jpegFehler(j_common_ptr info)
{
    // libjpeg does not expect this callback to return, and its default one ends the process.
    std::longjmp(reinterpret_cast<Fehlerbehandlung*>(info->err)->sprung, 1);
}
#endif

// Low byte first, as the bitmap format wants it: 54 is written as 36 00 in hex.
void schreibe16(std::vector<std::uint8_t>& d, std::uint32_t w)
{
    d.push_back(static_cast<std::uint8_t>(w));
    d.push_back(static_cast<std::uint8_t>(w >> 8));
}

void schreibe32(std::vector<std::uint8_t>& d, std::uint32_t w)
{
    schreibe16(d, w & 0xFFFF);
    schreibe16(d, w >> 16);
}

} // namespace

#ifndef QUORVEL_OHNE_JPEG
std::vector<std::uint8_t> jpegBytes(const std::vector<std::uint8_t>& rgb, int breite, int hoehe, int qualitaet)
{
    assert(breite > 0 && hoehe > 0 && rgb.size() == static_cast<std::size_t>(breite) * hoehe * 3);
    jpeg_compress_struct info{};
    Fehlerbehandlung fehler{};
    // The error handler has to be in place before the compressor is created, because creating it
    // can already fail.
    info.err = jpeg_std_error(&fehler.basis);
    fehler.basis.error_exit = jpegFehler;
    unsigned char* puffer = nullptr;
    unsigned long groesse = 0;
    // Nothing with a destructor lives between here and the calls that may jump back.
    if (setjmp(fehler.sprung)) {
        char text[JMSG_LENGTH_MAX] = {};
        // The message is built from the compressor's error state, so it is fetched before the
        // compressor is destroyed.
        fehler.basis.format_message(reinterpret_cast<j_common_ptr>(&info), text);
        jpeg_destroy_compress(&info);
        std::free(puffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + text);
    }
    jpeg_create_compress(&info);
    // libjpeg allocates the output buffer and enlarges it as needed; pointer and size are final
    // only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &puffer, &groesse);
    info.image_width = static_cast<JDIMENSION>(breite);
    info.image_height = static_cast<JDIMENSION>(hoehe);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and overwrite other settings, so quality
    // and Huffman optimisation come afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualitaet, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    // The library advances next_scanline itself with each row written.
    while (info.next_scanline < info.image_height) {
        // The interface wants a non-const pointer, though the compressor only reads the row.
        JSAMPROW zeile = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(info.next_scanline) * breite * 3);
        jpeg_write_scanlines(&info, &zeile, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(puffer, puffer + groesse);
    std::free(puffer);
    return bytes;
}
#else
// A build without libjpeg (the browser's) writes bitmaps only.
std::vector<std::uint8_t> jpegBytes(const std::vector<std::uint8_t>&, int, int, int)
{
    throw std::runtime_error("this build writes no JPEG pictures: use 'bild bmp'");
}
#endif

std::vector<std::uint8_t> bmpBytes(const std::vector<std::uint8_t>& rgb, int breite, int hoehe)
{
    assert(breite > 0 && hoehe > 0 && rgb.size() == static_cast<std::size_t>(breite) * hoehe * 3);
    // Rows are filled up to a multiple of 4 bytes: 750 pixels take 2250 bytes and are stored as
    // 2252. With 500 rows that makes 1,126,000 bytes of pixels and a file of 1,126,054.
    const std::uint32_t zeilenBytes = (static_cast<std::uint32_t>(breite) * 3 + 3) / 4 * 4;
    const std::uint32_t bildBytes = zeilenBytes * static_cast<std::uint32_t>(hoehe);
    std::vector<std::uint8_t> d;
    d.reserve(54 + bildBytes);
    d.push_back('B');
    d.push_back('M');
    schreibe32(d, 54 + bildBytes); // file size
    schreibe32(d, 0);              // reserved
    schreibe32(d, 54);             // offset of the pixels
    schreibe32(d, 40);             // BITMAPINFOHEADER
    schreibe32(d, static_cast<std::uint32_t>(breite));
    schreibe32(d, static_cast<std::uint32_t>(hoehe)); // positive: bottom-up
    schreibe16(d, 1);              // planes
    schreibe16(d, 24);             // bits per pixel
    schreibe32(d, 0);              // BI_RGB
    schreibe32(d, bildBytes);
    schreibe32(d, 2835);           // 72 dpi
    schreibe32(d, 2835);
    schreibe32(d, 0);
    schreibe32(d, 0);
    // The source starts at the top and the file at the bottom, so the rows are read backwards.
    for (int y = hoehe - 1; y >= 0; --y) {
        const std::uint8_t* zeile = rgb.data() + static_cast<std::size_t>(y) * breite * 3;
        for (int x = 0; x < breite; ++x) {
            d.push_back(zeile[x * 3 + 2]); // blue, green, red
            d.push_back(zeile[x * 3 + 1]);
            d.push_back(zeile[x * 3]);
        }
        // Adds the 0 to 3 filling bytes that zeilenBytes has counted in.
        for (std::uint32_t rest = static_cast<std::uint32_t>(breite) * 3; rest < zeilenBytes; ++rest)
            d.push_back(0);
    }
    return d;
}

} // namespace quorvel::malerei
