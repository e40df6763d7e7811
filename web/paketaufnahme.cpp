// A level pack the page reads: the packs' own reader (paket/entpacken.h) fed by the browser, step by step, then installed.
#include "paketaufnahme.h"

#include "paket/fehlertexte.h"
#include "paket/installation.h"
#include "replay/json.h"

namespace quorvel::web {

using replay::jsonText;

// Tells the page as JSON which step the pack reader wants next, and in the end installs the pack
// that reader has put together. Both functions work on the same reader: schrittJson only describes
// its current step, installierePaket takes its result. The answer is either a "fehler" object or
// the installed pack with its levels.
std::string Paketaufnahme::schrittJson() const
{
    using Art = paket::Paketleser::Schritt::Art;
    const paket::Paketleser::Schritt& s = leser_.schritt();
    const char* art = s.art == Art::Lesen ? "lesen" : s.art == Art::Entpacken ? "entpacken" : "fertig";
    return std::string("{\"art\":\"") + art + "\",\"versatz\":" + std::to_string(s.bereich.versatz) +
           ",\"laenge\":" + std::to_string(s.bereich.laenge) + ",\"methode\":" + std::to_string(s.methode) + "}";
}

std::string installierePaket(Paketaufnahme& aufnahme, const std::filesystem::path& eigene)
{
    // Shared by reading and installing, so the page meets one shape of error; pattern and detail
    // stay separate fields.
    const auto abgelehnt = [](const paket::Paketfehler& f) {
        return "{\"fehler\":{\"kopf\":" + jsonText(paket::NichtInstalliert) + ",\"muster\":" +
               jsonText(paket::fehlermuster(f.art)) + ",\"detail\":" + jsonText(f.detail) + "}}";
    };
    std::variant<paket::Paket, paket::Paketfehler> gelesen = aufnahme.leser().ergebnis();
    // Returns before installiere is called, so a pack that failed to read never reaches the folder
    // eigene.
    if (const auto* f = std::get_if<paket::Paketfehler>(&gelesen))
        return abgelehnt(*f);
    // Refers into gelesen, which must live until the answer below has taken the name.
    const paket::Paket& p = std::get<paket::Paket>(gelesen);
    const std::variant<paket::Installation, paket::Paketfehler> ergebnis = paket::installiere(p, eigene);
    if (const auto* f = std::get_if<paket::Paketfehler>(&ergebnis))
        return abgelehnt(*f);
    const paket::Installation& installation = std::get<paket::Installation>(ergebnis);
    std::string level;
    // A comma goes before each path but the first; no levels give an empty array.
    for (const std::filesystem::path& l : installation.level)
        level += (level.empty() ? "" : ",") + jsonText(l.string());
    return "{\"meldung\":" + jsonText(paket::Installiert) + ",\"name\":" +
           jsonText(p.manifest.anzeigename()) + ",\"ordner\":" +
           jsonText(installation.ordner.string()) + ",\"level\":[" + level + "]}";
}

} // namespace quorvel::web
