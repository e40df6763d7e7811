// The libjpeg session for background pictures: header, cropping to the top-left part, 0xFFRRGGBB output.
#include "jpeg_lesen.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <csetjmp>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg's callbacks, with C linkage as libjpeg expects them.
extern "C" {

// libjpeg's error manager plus the place a fatal error jumps back to.
struct QuorvelJpegFehler {
    jpeg_error_mgr pub;
    std::jmp_buf sprung;
};

[[noreturn]] static void quorvelJpegFatal(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<QuorvelJpegFehler*>(cinfo->err)->sprung, 1);
}

// Warnings and trace messages: libjpeg recovers by itself (a file cut short is filled in).
static void quorvelJpegMeldung(j_common_ptr, int) {}
static void quorvelJpegAusgabe(j_common_ptr) {}

} // extern "C"

namespace quorvel {

namespace {

// Everything a session needs that must survive a longjmp. It lives in the caller's frame,
// not among the locals of the function that calls setjmp.
struct Sitzung {
    jpeg_decompress_struct cinfo;
    QuorvelJpegFehler fehler;
};

// Byte order of libjpeg's 4-byte pixels that reads as 0xXXRRGGBB in a native uint32.
constexpr J_COLOR_SPACE natives0RGB =
    std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// 255 * (a / 255) * (b / 255), rounded.
constexpr std::uint32_t mal255(const unsigned a, const unsigned b)
{
    return (a * b + 127) / 255;
}

// One CMYK pixel to 0xFFRRGGBB. Adobe's programs store the inks inverted (255 = no ink).
std::uint32_t ausCmyk(const JSAMPLE* const p, const bool invertiert)
{
    unsigned c = p[0], m = p[1], y = p[2], k = p[3];
    if (!invertiert) {
        c = 255 - c;
        m = 255 - m;
        y = 255 - y;
        k = 255 - k;
    }
    return 0xFF000000u | (mal255(c, k) << 16) | (mal255(m, k) << 8) | mal255(y, k);
}

// The whole libjpeg session. Only plain C data lives here: a fatal error longjmps back into
// this function, past libjpeg's frames, and nothing may need a destructor on the way. No
// local is read after the jump, so none needs to be volatile.
int dekodiere(Sitzung* const s, std::FILE* const datei, const JpegZiel ziel, void* const kontext,
              const JDIMENSION maxBreite, const JDIMENSION maxHoehe, int* const breite,
              int* const hoehe)
{
    if (setjmp(s->fehler.sprung) != 0)
        return 1;

    jpeg_decompress_struct* const cinfo = &s->cinfo;
    jpeg_create_decompress(cinfo);
    // Bounds the whole-picture buffers of progressive and multi-scan files: too large a one
    // ends in a libjpeg error instead of taking gigabytes.
    cinfo->mem->max_memory_to_use = jpegSpeicherGrenze;
    jpeg_stdio_src(cinfo, datei);
    jpeg_read_header(cinfo, TRUE);

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    cinfo->out_color_space = cmyk ? JCS_CMYK : natives0RGB;
    jpeg_start_decompress(cinfo);

    // Convert only the visible columns (libjpeg widens the range to whole blocks) and read
    // only the visible rows; the rest of the picture is never decoded.
    if (cinfo->output_width > maxBreite) {
        JDIMENSION links = 0;
        JDIMENSION spalten = maxBreite;
        jpeg_crop_scanline(cinfo, &links, &spalten);
    }
    const JDIMENSION b = std::min(cinfo->output_width, maxBreite);
    const JDIMENSION h = std::min(cinfo->output_height, maxHoehe);
    const JSAMPARRAY zeile = (*cinfo->mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
        cinfo->output_width * static_cast<JDIMENSION>(cinfo->output_components), 1);
    const bool invertiert = cinfo->saw_Adobe_marker;
    std::uint32_t* const pixel = ziel(kontext, static_cast<int>(b), static_cast<int>(h));
    if (pixel == nullptr) {
        s->fehler.pub.msg_code = JERR_OUT_OF_MEMORY;
        return 1;
    }

    while (cinfo->output_scanline < h) {
        std::uint32_t* const aus = pixel + static_cast<std::size_t>(cinfo->output_scanline) * b;
        // A file source never suspends; should it still deliver nothing, stop instead of spinning.
        if (jpeg_read_scanlines(cinfo, zeile, 1) != 1) {
            s->fehler.pub.msg_code = JERR_INPUT_EOF;
            return 1;
        }
        const JSAMPLE* const ein = zeile[0];
        if (cmyk) {
            for (JDIMENSION x = 0; x < b; ++x)
                aus[x] = ausCmyk(ein + 4 * x, invertiert);
        } else {
            std::memcpy(aus, ein, std::size_t{b} * 4);
            for (JDIMENSION x = 0; x < b; ++x)
                aus[x] |= 0xFF000000u;
        }
    }
    *breite = static_cast<int>(b);
    *hoehe = static_cast<int>(h);
    return 0;
}

} // namespace

int leseJpegAusschnitt(std::FILE* const datei, const JpegZiel ziel, void* const kontext, const int maxBreite,
                       const int maxHoehe, int* const breite, int* const hoehe, int* const meldung)
{
    assert(datei != nullptr && ziel != nullptr);
    assert(maxBreite > 0 && maxHoehe > 0);
    assert(breite != nullptr && hoehe != nullptr && meldung != nullptr);

    Sitzung s;
    std::memset(&s, 0, sizeof s);
    s.cinfo.err = jpeg_std_error(&s.fehler.pub);
    s.fehler.pub.error_exit = quorvelJpegFatal;
    s.fehler.pub.emit_message = quorvelJpegMeldung;
    s.fehler.pub.output_message = quorvelJpegAusgabe;

    const int ergebnis = dekodiere(&s, datei, ziel, kontext, static_cast<JDIMENSION>(maxBreite),
                                   static_cast<JDIMENSION>(maxHoehe), breite, hoehe);
    if (ergebnis != 0)
        *meldung = s.fehler.pub.msg_code;
    // Also ends a session stopped after the visible rows; frees all of libjpeg's memory.
    jpeg_destroy_decompress(&s.cinfo);
    return ergebnis;
}

} // namespace quorvel
