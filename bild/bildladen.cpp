// Loading a background picture: decoder by extension, regular files only, bmp and ico checked before Qt, cropping to the playfield.
#include "bildladen.h"

#include "bildpruefung.h"
#include "bmp_pruefen.h"
#include "jpeg_lesen.h"

#include "game/geometrie.h"
#include "level/datei.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

// The playfield shows this much of a background picture, from its top-left corner.
constexpr int sichtBreite = SpielfeldBreite;
constexpr int sichtHoehe = SpielfeldHoehe;

// Qt's allocation limit for one decoded picture, in megabytes.
constexpr int qtGrenzeMB = static_cast<int>(bmpGrenzeBytes / (1024 * 1024));

BildErgebnis fehler(std::string text)
{
    return BildErgebnis{nullptr, std::move(text)};
}

// The visible top-left part of a decoded picture, as 0xAARRGGBB.
BildErgebnis sichtbarerTeil(const QImage& ganz, const char* const fehlertext)
{
    const int breite = std::min(ganz.width(), sichtBreite);
    const int hoehe = std::min(ganz.height(), sichtHoehe);
    const QImage teil = ganz.copy(0, 0, breite, hoehe).convertToFormat(QImage::Format_ARGB32);
    if (teil.isNull() || teil.width() != breite || teil.height() != hoehe)
        return fehler(fehlertext);

    auto bild = std::make_shared<Bild>();
    bild->breite = breite;
    bild->hoehe = hoehe;
    bild->pixel.resize(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y)
        std::memcpy(bild->pixel.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(breite),
                    teil.constScanLine(y), static_cast<std::size_t>(breite) * 4);
    return BildErgebnis{std::move(bild), {}};
}

// Decodes the first picture of the open file with Qt's reader for format.
BildErgebnis ladeMitQt(const Dateideskriptor& datei, const char* const format,
                       const char* const fehlertext)
{
    QFile quelle;
    if (!quelle.open(datei.fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return fehler(fehlertext);
    QImageReader leser(&quelle, QByteArray(format));
    leser.setAutoDetectImageFormat(false); // never fall back to another format
    leser.setAllocationLimit(qtGrenzeMB);
    QImage ganz;
    if (!leser.read(&ganz) || ganz.isNull() || ganz.width() <= 0 || ganz.height() <= 0)
        return fehler(fehlertext);
    return sichtbarerTeil(ganz, fehlertext);
}

// Our own checks first, then Qt's reader.
BildErgebnis ladeMitPruefung(const Dateideskriptor& datei, const std::uint64_t groesse, const Bildart art,
                             const char* const format)
{
    if (std::optional<std::string> grund = pruefeVorDemDekodieren(datei, art, groesse))
        return fehler(std::move(*grund));
    return ladeMitQt(datei, format, ungueltigText(art).c_str());
}

BildErgebnis ladeJpeg(Dateideskriptor& datei, const std::string& pfad)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> strom(::fdopen(datei.fd(), "rb"),
                                                                &std::fclose);
    if (!strom)
        return fehler("Cannot open file " + pfad);
    datei.abgeben(); // the stream closes it now

    // The decoder writes straight into the picture's own pixels, sized once the header is read.
    auto bild = std::make_shared<Bild>();
    const JpegZiel platz = [](void* const kontext, const int b, const int h) noexcept -> std::uint32_t* {
        try {
            std::vector<std::uint32_t>& pixel = static_cast<Bild*>(kontext)->pixel;
            pixel.resize(static_cast<std::size_t>(b) * static_cast<std::size_t>(h));
            return pixel.data();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    };
    int breite = 0;
    int hoehe = 0;
    int meldung = 0;
    if (leseJpegAusschnitt(strom.get(), platz, bild.get(), sichtBreite, sichtHoehe, &breite, &hoehe,
                           &meldung) != 0)
        return fehler("JPEG error #" + std::to_string(meldung));
    assert(breite > 0 && breite <= sichtBreite && hoehe > 0 && hoehe <= sichtHoehe);
    assert(bild->pixel.size() == static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    bild->breite = breite;
    bild->hoehe = hoehe;
    return BildErgebnis{std::move(bild), {}};
}

} // namespace

BildErgebnis ladeHintergrundbild(const std::string& pfad)
{
    const std::string_view endung = endungVon(pfad);
    const Bildart art = artZurEndung(endung);
    if (art == Bildart::unbekannt)
        return fehler("Unknown picture file extension (." + std::string(endung) + ")");

    std::uint64_t groesse = 0;
    Dateideskriptor datei = oeffneRegulaereDatei(pfad, groesse);
    if (datei.fd() < 0)
        return fehler("Cannot open file " + pfad);

    switch (art) {
    case Bildart::bmp:
        return ladeMitPruefung(datei, groesse, art, "bmp");
    case Bildart::ico:
        return ladeMitPruefung(datei, groesse, art, "ico");
    case Bildart::jpeg:
        return ladeJpeg(datei, pfad);
    case Bildart::metafile:
        return fehler(ungueltigText(art));
    case Bildart::unbekannt:
        break;
    }
    assert(false && "unknown kinds are refused above");
    return fehler("Unknown picture file extension (." + std::string(endung) + ")");
}

} // namespace quorvel
