// Fuzz target: a background picture file of any content, loaded by the extension that the first byte picks.
#include "hilfe.h"

#include "bild/bildladen.h"
#include "game/geometrie.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace quorvel;

// Qt's image readers report damaged pictures on standard error; the load's result says enough.
const bool qtStill = (qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}), true);

// The names a level may give its picture; the case of the extension must not matter.
constexpr std::array<std::string_view, 8> Namen{
    "bild.bmp", "bild.jpg", "bild.jpeg", "bild.ico", "bild.BMP", "bild.JpG", "bild.ICO", "bild.wmf",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const daten, const std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    const std::string_view name = Namen[daten[0] % Namen.size()];
    const std::string_view inhalt(reinterpret_cast<const char*>(daten) + 1, groesse - 1);
    const std::string pfad = fuzz::eigenerOrdner().schreibe(std::string(name), inhalt);

    const BildErgebnis ergebnis = ladeHintergrundbild(pfad);
    const std::string was = std::string(name) + " holding " + fuzz::zumZeigen(inhalt);

    // A picture or an error, never both and never neither.
    QUORVEL_PRUEFE((ergebnis.bild != nullptr) != !ergebnis.fehler.empty(), was);
    if (ergebnis.bild) {
        const Bild& bild = *ergebnis.bild;
        QUORVEL_PRUEFE(bild.breite >= 1 && bild.breite <= SpielfeldBreite && bild.hoehe >= 1 && bild.hoehe <= SpielfeldHoehe, was);
        QUORVEL_PRUEFE(bild.pixel.size() == static_cast<std::size_t>(bild.breite) * static_cast<std::size_t>(bild.hoehe), was);
        if (name.ends_with("jpg") || name.ends_with("JpG") || name.ends_with("jpeg"))
            for (const std::uint32_t p : bild.pixel)
                QUORVEL_PRUEFE((p >> 24) == 0xFF, "a JPEG picture is opaque: " + was);
        return 0;
    }
    // The error texts that the error box may show for a picture of a known kind.
    const std::string& f = ergebnis.fehler;
    QUORVEL_PRUEFE(f == "Bitmap image is not valid" || f == "Bitmap image is too large" ||
                       f == "Icon image is not valid" || f == "Metafile pictures (.wmf, .emf) are not supported" ||
                       (f.starts_with("JPEG error #") && f.size() > 12 && f.size() <= 15),
                   "unexpected error '" + f + "' for " + was);
    return 0;
}
