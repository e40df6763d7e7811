// Writing JPEG test pictures row by row with libjpeg, without holding the picture in memory.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include <jpeglib.h>

namespace quorvel::bench {

// How a test JPEG is written.
struct JpegArt {
    J_COLOR_SPACE eingabe = JCS_RGB;       // samples handed to the compressor
    J_COLOR_SPACE gespeichert = JCS_YCbCr; // colour space inside the file
    int komponenten = 3;
    bool progressiv = false;
    bool adobeMarke = true; // only for CMYK/YCCK: libjpeg writes it unless told not to
    int chromaTeiler = 2;   // 2: 4:2:0, 1: 4:4:4
    int qualitaet = 95;
};

// Row y of the picture: breite * komponenten samples.
using JpegZeile = std::function<const JSAMPLE*(int y)>;

// Writes a JPEG of breite x hoehe pixels whose rows zeile gives.
// Returns false (and leaves no file) when it can't be written.
bool schreibeJpeg(const std::string& pfad, int breite, int hoehe, const JpegArt& art, const JpegZeile& zeile);

enum class Muster {
    Baender,  // a few coloured bands: compresses to little, like a drawn background
    Rauschen, // random pixels: the most data per pixel a picture can have
};

// A baseline JPEG of breite x hoehe pixels (4:2:0, quality 85) in the given pattern.
// Returns false (and leaves no file) when it can't be written.
bool schreibeTestJpeg(const std::string& pfad, int breite, int hoehe, Muster muster = Muster::Baender);

} // namespace quorvel::bench
