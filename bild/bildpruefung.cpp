// What a background picture's file is, by its name's extension, and our own checks of its headers before any decoder sees it (no Qt).
#include "bildpruefung.h"

#include "bmp_pruefen.h"
#include "ico_pruefen.h"

#include "level/profil.h"

#include <algorithm>
#include <vector>

namespace quorvel {
namespace {

std::optional<std::string> pruefeBmp(const Dateideskriptor& datei, const std::uint64_t groesse)
{
    // Decoders take pixel data cut short or starting past the end without complaint, so the
    // headers are checked against the file's length first.
    std::vector<std::uint8_t> anfang(static_cast<std::size_t>(std::min<std::uint64_t>(groesse, bmpKopfBytes)));
    if (liesAb(datei.fd(), anfang) != anfang.size())
        return ungueltigText(Bildart::bmp);
    switch (pruefeBmpKopf(anfang, groesse)) {
    case BmpBefund::gueltig:
        return std::nullopt;
    case BmpBefund::zuGross:
        return "Bitmap image is too large";
    case BmpBefund::ungueltig:
        break;
    }
    return ungueltigText(Bildart::bmp);
}

std::optional<std::string> pruefeIco(const Dateideskriptor& datei, const std::uint64_t groesse)
{
    // A PNG inside an icon goes to libpng, which takes a chunk's declared length in memory before
    // it finds the data missing; so the chunks are checked against the data first.
    std::vector<std::uint8_t> kopf(icoKopfBytes);
    if (liesAb(datei.fd(), kopf) != kopf.size())
        return std::nullopt;
    const std::optional<IcoEintrag> eintrag = ersterIcoEintrag(kopf);
    if (!eintrag || eintrag->ab >= groesse)
        return std::nullopt;
    // The decoder reads the declared length, or up to the end of a shorter file.
    const std::uint64_t laenge = std::min(eintrag->laenge, groesse - eintrag->ab);
    std::vector<std::uint8_t> signatur(static_cast<std::size_t>(std::min<std::uint64_t>(laenge, 8)));
    if (liesAb(datei.fd(), signatur, eintrag->ab) != signatur.size())
        return ungueltigText(Bildart::ico);
    if (!istPng(signatur))
        return std::nullopt;
    if (laenge > bmpGrenzeBytes)
        return ungueltigText(Bildart::ico);
    std::vector<std::uint8_t> png(static_cast<std::size_t>(laenge));
    if (liesAb(datei.fd(), png, eintrag->ab) != png.size() || !pngChunksImRahmen(png))
        return ungueltigText(Bildart::ico);
    return std::nullopt;
}

} // namespace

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

std::string ungueltigText(const Bildart art)
{
    switch (art) {
    case Bildart::bmp: return "Bitmap image is not valid";
    case Bildart::ico: return "Icon image is not valid";
    case Bildart::jpeg: return "JPEG image is not valid";
    case Bildart::metafile: return "Metafile pictures (.wmf, .emf) are not supported";
    case Bildart::unbekannt: break;
    }
    return "Picture is not valid";
}

std::optional<std::string> pruefeVorDemDekodieren(const Dateideskriptor& datei, const Bildart art,
                                                  const std::uint64_t groesse)
{
    switch (art) {
    case Bildart::bmp: return pruefeBmp(datei, groesse);
    case Bildart::ico: return pruefeIco(datei, groesse);
    case Bildart::jpeg:
    case Bildart::metafile:
    case Bildart::unbekannt: break;
    }
    return std::nullopt;
}

} // namespace quorvel
