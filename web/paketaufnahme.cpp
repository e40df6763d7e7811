// A level pack the page unpacked: its entries as the browser read them, checked and installed by the packs' own rules.
#include "paketaufnahme.h"

#include "paket/fehlertexte.h"
#include "paket/installation.h"
#include "replay/json.h"

#include <algorithm>
#include <cstring>

namespace quorvel::web {

using replay::jsonText;

void Paketaufnahme::nimm(paket::Eintragskopf kopf, std::string bytes)
{
    eintraege_.push_back({std::move(kopf), std::move(bytes)});
}

std::variant<std::optional<paket::Eintragskopf>, std::string> Paketaufnahme::naechster()
{
    if (naechster_ < eintraege_.size()) {
        gelesen_ = 0;
        return std::optional(eintraege_[naechster_++].kopf);
    }
    if (grund_)
        return *grund_;
    return std::optional<paket::Eintragskopf>();
}

std::variant<std::size_t, std::string> Paketaufnahme::lies(char* puffer, std::size_t groesse)
{
    if (naechster_ == 0)
        return std::size_t{0};
    const std::string& bytes = eintraege_[naechster_ - 1].bytes;
    const std::size_t n = std::min(groesse, bytes.size() - gelesen_);
    std::memcpy(puffer, bytes.data() + gelesen_, n);
    gelesen_ += n;
    return n;
}

std::string installierePaket(Paketaufnahme& aufnahme, std::uint64_t dateigroesse, const std::filesystem::path& eigene,
                             const paket::Grenzen& grenzen)
{
    const auto abgelehnt = [](const paket::Paketfehler& f) {
        return "{\"fehler\":{\"kopf\":" + jsonText(paket::NichtInstalliert) + ",\"muster\":" +
               jsonText(paket::fehlermuster(f.art)) + ",\"detail\":" + jsonText(f.detail) + "}}";
    };
    if (dateigroesse > grenzen.bytesGesamt)
        return abgelehnt({paket::Paketfehler::Art::ZuGross, std::to_string(grenzen.bytesGesamt)});
    std::variant<paket::Paket, paket::Paketfehler> gelesen = paket::entpacke(aufnahme, grenzen);
    if (const auto* f = std::get_if<paket::Paketfehler>(&gelesen))
        return abgelehnt(*f);
    const paket::Paket& p = std::get<paket::Paket>(gelesen);
    const std::variant<paket::Installation, paket::Paketfehler> ergebnis = paket::installiere(p, eigene);
    if (const auto* f = std::get_if<paket::Paketfehler>(&ergebnis))
        return abgelehnt(*f);
    const paket::Installation& installation = std::get<paket::Installation>(ergebnis);
    std::string level;
    for (const std::filesystem::path& l : installation.level)
        level += (level.empty() ? "" : ",") + jsonText(l.string());
    return "{\"meldung\":" + jsonText(paket::Installiert) + ",\"name\":" +
           jsonText(p.manifest.anzeigename()) + ",\"ordner\":" +
           jsonText(installation.ordner.string()) + ",\"level\":[" + level + "]}";
}

std::string paketgrenzenJson(const paket::Grenzen& grenzen)
{
    return "{\"eintraege\":" + std::to_string(grenzen.eintraege) + ",\"bytesJeEintrag\":" +
           std::to_string(grenzen.bytesJeEintrag) + ",\"bytesGesamt\":" + std::to_string(grenzen.bytesGesamt) + "}";
}

} // namespace quorvel::web
