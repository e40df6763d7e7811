// Loading a background picture: decoder by extension, regular files only, bmp and ico checked before Qt, cropping to the playfield.
#include "bildladen.h"

#include "bmp_pruefen.h"
#include "ico_pruefen.h"
#include "jpeg_lesen.h"

#include "game/geometrie.h"
#include "level/datei.h"
#include "level/profil.h"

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

enum class Bildart { bmp, ico, jpeg, metafile, unbekannt };

// The text after the last dot of the file's own name (not of a folder), as written.
std::string_view endungVon(const std::string_view pfad)
{
    const std::size_t schraeg = pfad.rfind('/');
    const std::string_view name = schraeg == std::string_view::npos ? pfad : pfad.substr(schraeg + 1);
    const std::size_t punkt = name.rfind('.');
    return punkt == std::string_view::npos ? std::string_view{} : name.substr(punkt + 1);
}

Bildart artZurEndung(const std::string_view endung)
{
    if (gleichOhneFall(endung, "bmp"))
        return Bildart::bmp;
    if (gleichOhneFall(endung, "ico"))
        return Bildart::ico;
    if (gleichOhneFall(endung, "jpg") || gleichOhneFall(endung, "jpeg"))
        return Bildart::jpeg;
    if (gleichOhneFall(endung, "wmf") || gleichOhneFall(endung, "emf"))
        return Bildart::metafile;
    return Bildart::unbekannt;
}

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

BildErgebnis ladeBmp(const Dateideskriptor& datei, const std::uint64_t groesse)
{
    constexpr const char* ungueltig = "Bitmap image is not valid";
    // Qt's reader takes pixel data cut short or starting past the end without complaint,
    // so the headers are checked against the file's length first.
    std::vector<std::uint8_t> anfang(static_cast<std::size_t>(
        std::min<std::uint64_t>(groesse, bmpKopfBytes)));
    if (liesAb(datei.fd(), anfang) != anfang.size())
        return fehler(ungueltig);
    switch (pruefeBmpKopf(anfang, groesse)) {
    case BmpBefund::gueltig:
        return ladeMitQt(datei, "bmp", ungueltig);
    case BmpBefund::zuGross:
        return fehler("Bitmap image is too large");
    case BmpBefund::ungueltig:
        break;
    }
    return fehler(ungueltig);
}

BildErgebnis ladeIco(const Dateideskriptor& datei, const std::uint64_t groesse)
{
    constexpr const char* ungueltig = "Icon image is not valid";
    // Qt hands a PNG inside an icon to libpng, which takes a chunk's declared length in memory
    // before it finds the data missing; so the chunks are checked against the data first.
    std::vector<std::uint8_t> kopf(icoKopfBytes);
    if (liesAb(datei.fd(), kopf) == kopf.size()) {
        const std::optional<IcoEintrag> eintrag = ersterIcoEintrag(kopf);
        if (eintrag && eintrag->ab < groesse) {
            // Qt reads the declared length, or up to the end of a shorter file.
            const std::uint64_t laenge = std::min(eintrag->laenge, groesse - eintrag->ab);
            std::vector<std::uint8_t> signatur(static_cast<std::size_t>(std::min<std::uint64_t>(laenge, 8)));
            if (liesAb(datei.fd(), signatur, eintrag->ab) != signatur.size())
                return fehler(ungueltig);
            if (istPng(signatur)) {
                if (laenge > bmpGrenzeBytes)
                    return fehler(ungueltig);
                std::vector<std::uint8_t> png(static_cast<std::size_t>(laenge));
                if (liesAb(datei.fd(), png, eintrag->ab) != png.size() || !pngChunksImRahmen(png))
                    return fehler(ungueltig);
            }
        }
    }
    return ladeMitQt(datei, "ico", ungueltig);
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
        return ladeBmp(datei, groesse);
    case Bildart::ico:
        return ladeIco(datei, groesse);
    case Bildart::jpeg:
        return ladeJpeg(datei, pfad);
    case Bildart::metafile:
        return fehler("Metafile pictures (.wmf, .emf) are not supported");
    case Bildart::unbekannt:
        break;
    }
    assert(false && "unknown kinds are refused above");
    return fehler("Unknown picture file extension (." + std::string(endung) + ")");
}

} // namespace quorvel
