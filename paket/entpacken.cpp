// Unpacking a level pack from any reader of zip entries: every entry checked before its bytes are kept, within the limits.
#include "entpacken.h"

#include "level/levelleser.h"

#include <array>

namespace quorvel::paket {
namespace {

using Art = Paketfehler::Art;

// Why an entry of this head may not be unpacked; nothing when it may.
std::optional<Art> pruefeEintrag(const Eintragskopf& kopf)
{
    const std::string_view pfad = kopf.pfad;
    if (pfad.starts_with('/') || pfad.starts_with('\\') || (pfad.size() >= 2 && pfad[1] == ':'))
        return Art::Absolut;
    for (std::string_view rest = pfad; !rest.empty();) {
        const std::size_t ende = rest.find_first_of("/\\");
        if (rest.substr(0, ende) == "..")
            return Art::Aufwaerts;
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    }
    if (kopf.art == Eintragskopf::Art::Verknuepfung)
        return Art::Verknuepfung;
    if (kopf.art == Eintragskopf::Art::Ordner || pfad.find_first_of("/\\") != std::string_view::npos)
        return Art::Unterordner;
    if (kopf.art != Eintragskopf::Art::Datei)
        return Art::Geraet;
    if (!istEintragsname(pfad))
        return Art::Dateiname;
    if (kopf.verschluesselt)
        return Art::Verschluesselt;
    return std::nullopt;
}

} // namespace

std::string bildname(const Eintrag& level) { return leseLevelInhalt(level.bytes).bitmap; }

std::variant<Paket, Paketfehler> entpacke(Eintragsquelle& quelle, const Grenzen& grenzen)
{
    Paket paket;
    std::optional<std::string> manifest;
    std::uint64_t gesamt = 0;
    std::size_t anzahl = 0;
    std::array<char, 1 << 16> puffer{};
    for (;;) {
        std::variant<std::optional<Eintragskopf>, std::string> naechster = quelle.naechster();
        if (const std::string* fehler = std::get_if<std::string>(&naechster))
            return Paketfehler{Art::KeinArchiv, *fehler};
        const std::optional<Eintragskopf>& kopf = std::get<std::optional<Eintragskopf>>(naechster);
        if (!kopf)
            break;
        if (++anzahl > grenzen.eintraege)
            return Paketfehler{Art::ZuVieleEintraege, std::to_string(grenzen.eintraege)};
        const std::string& pfad = kopf->pfad;
        if (const std::optional<Art> art = pruefeEintrag(*kopf))
            return Paketfehler{*art, pfad};
        if (pfad == ManifestName ? manifest.has_value() : paket.eintrag(pfad) != nullptr)
            return Paketfehler{Art::Doppelt, pfad};
        // The sizes in the archive may lie: only the bytes that come out count.
        std::string bytes;
        for (;;) {
            const std::variant<std::size_t, std::string> gelesen = quelle.lies(puffer.data(), puffer.size());
            if (const std::string* fehler = std::get_if<std::string>(&gelesen))
                return Paketfehler{Art::KeinArchiv, *fehler};
            const std::size_t n = std::get<std::size_t>(gelesen);
            if (n == 0)
                break;
            bytes.append(puffer.data(), n);
            gesamt += n;
            if (bytes.size() > grenzen.bytesJeEintrag)
                return Paketfehler{Art::EintragZuGross, pfad};
            if (gesamt > grenzen.bytesGesamt)
                return Paketfehler{Art::ZuGross, std::to_string(grenzen.bytesGesamt)};
        }
        if (pfad == ManifestName)
            manifest = std::move(bytes);
        else
            paket.eintraege.push_back({pfad, std::move(bytes)});
    }
    if (!manifest)
        return Paketfehler{Art::KeinManifest, ""};
    std::variant<Manifest, Paketfehler> gelesen = leseManifest(*manifest, grenzen);
    if (auto* f = std::get_if<Paketfehler>(&gelesen))
        return *f;
    paket.manifest = std::get<Manifest>(std::move(gelesen));
    for (const Paketlevel& l : paket.manifest.level) {
        const Eintrag* level = paket.eintrag(l.datei);
        if (!level)
            return Paketfehler{Art::LevelFehlt, l.datei};
        const std::string bild = bildname(*level);
        if (!bild.empty() && !paket.eintrag(bild))
            return Paketfehler{Art::BildFehlt, l.datei};
    }
    return paket;
}

} // namespace quorvel::paket
