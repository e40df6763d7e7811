// The page's level chooser: the chooser's levels by chapter, with bests, par flights and medals, as JSON.
#include "levelwahl.h"

#include "kampagne/medaille.h"
#include "level/bildpfad.h"
#include "level/datei.h"
#include "level/leveldatei.h"
#include "level/levelleser.h"
#include "replay/json.h"

namespace quorvel::web {
namespace {

using replay::jsonText;

// Writes the level chooser as JSON text, joined by hand. mitBildern reads the level files once for
// their pictures; levelwahlJson and weiterJson then take the pictures from that map and open no
// file. Both build a level with levelJson, so the page gets the same shape from either. Texts from
// levels and chapters go through jsonText, which supplies the quotes; the fixed names of the enums
// are put between quotes directly.
const char* artName(kampagne::Kapitelart art)
{
    switch (art) {
    case kampagne::Kapitelart::Kampagne: return "kampagne";
    case kampagne::Kapitelart::Paket: return "paket";
    case kampagne::Kapitelart::Eigene: return "eigene";
    }
    return "";
}

const char* herkunftName(kampagne::Herkunft herkunft)
{
    switch (herkunft) {
    case kampagne::Herkunft::Mitgeliefert: return "mitgeliefert";
    case kampagne::Herkunft::Eigen: return "eigen";
    case kampagne::Herkunft::Geoeffnet: return "geoeffnet";
    }
    return "";
}


// The picture the level file names, where the rules would look for it.
std::string bildVon(const kampagne::Level& level)
{
    // A file that can't be read only costs the level its picture: the empty text is stored and the
    // level stays listed.
    const Dateiinhalt datei = leseDatei(level.pfad.string(), Leveldatei::MaxGroesse);
    if (datei.fehler != Dateiinhalt::Fehler::Keiner)
        return {};
    const LevelInhalt inhalt = leseLevelInhalt(datei.bytes);
    return inhalt.bitmap.empty() ? std::string() : bildPfad(level.pfad.string(), inhalt.bitmap);
}

// The next medal and the most ticks a win may take for it, as the chooser's core says.
std::string naechsteJson(const kampagne::Level& l)
{
    // A level without a best passes nullopt in place of the fastest win.
    const std::optional<kampagne::NaechsteMedaille> n =
        kampagne::naechsteMedaille(l.beste ? std::optional(l.beste->schnellsterSieg) : std::nullopt, l.parTakte);
    if (!n)
        return "null";
    return "{\"medaille\":\"" + std::string(medaillenName(n->medaille)) + "\",\"takte\":" +
           std::to_string(n->hoechstensTakte) + "}";
}

std::string levelJson(const kampagne::Level& l, const std::string& bild)
{
    // Stays a bare JSON null for a level without a best, as "par" does below: 1200 ticks give
    // "par":1200, no par flight gives "par":null.
    std::string beste = "null";
    if (l.beste)
        beste = "{\"geld\":" + std::to_string(l.beste->meistesGeld) + ",\"takte\":" +
                std::to_string(l.beste->schnellsterSieg) + "}";
    return "{\"pfad\":" + jsonText(l.pfad.string()) + ",\"name\":" + jsonText(l.name) +
           ",\"beschreibung\":" + jsonText(l.info.beschreibung) + ",\"autor\":" + jsonText(l.info.autor) +
           ",\"sha256\":" + jsonText(l.sha256) + ",\"herkunft\":\"" + herkunftName(l.herkunft) +
           "\",\"bild\":" + jsonText(bild) + ",\"beste\":" + beste + ",\"par\":" +
           (l.parTakte ? std::to_string(*l.parTakte) : "null") +
           ",\"medaille\":\"" + medaillenName(l.medaille) + "\",\"naechste\":" + naechsteJson(l) + "}";
}

} // namespace

// The text goes into the JSON without escaping, so a new name must hold no quote or backslash.
const char* medaillenName(kampagne::Medaille medaille)
{
    switch (medaille) {
    case kampagne::Medaille::Keine: return "";
    case kampagne::Medaille::Bronze: return "bronze";
    case kampagne::Medaille::Silber: return "silber";
    case kampagne::Medaille::Gold: return "gold";
    case kampagne::Medaille::Autopilot: return "autopilot";
    }
    return "";
}

Seitenwahl mitBildern(kampagne::Levelwahl wahl)
{
    // wahl is moved from here, so the loops must run over s.wahl.
    Seitenwahl s{std::move(wahl), {}};
    // Each listed level gets an entry, even an empty one, because the lookups with at() throw for
    // a missing path. A path listed in two chapters shares one entry.
    for (const kampagne::Kapitel& k : s.wahl.kapitel)
        for (const kampagne::Level& l : k.levels)
            s.bilder[l.pfad] = bildVon(l);
    return s;
}

std::string levelwahlJson(const Seitenwahl& seitenwahl)
{
    std::string json = "[";
    for (const kampagne::Kapitel& k : seitenwahl.wahl.kapitel) {
        const kampagne::Fortschritt f = kampagne::fortschrittVon(k);
        // Only the opening bracket is there before the first chapter, so a length above 1 means a
        // comma is due. Without chapters the result is "[]".
        if (json.size() > 1)
            json += ",";
        json += "{\"art\":\"" + std::string(artName(k.art)) + "\",\"name\":" + jsonText(k.name) +
                ",\"fortschritt\":{\"levels\":" + std::to_string(f.levels) + ",\"gewonnen\":" +
                std::to_string(f.gewonnen) + ",\"bronze\":" + std::to_string(f.bronze) + ",\"silber\":" +
                std::to_string(f.silber) + ",\"gold\":" + std::to_string(f.gold) +
                ",\"autopilot\":" + std::to_string(f.autopilot) + "},\"levels\":[";
        for (std::size_t i = 0; i < k.levels.size(); ++i)
            json += (i ? "," : "") + levelJson(k.levels[i], seitenwahl.bilder.at(k.levels[i].pfad));
        json += "]}";
    }
    return json + "]";
}

std::string weiterJson(const Seitenwahl& seitenwahl, const std::filesystem::path& pfad,
                       std::optional<std::int64_t> siegTakte)
{
    // Either pointer may be null: an unlisted path falls back to its file name, such as "x.lev"
    // for "a/x.lev", and a missing next level becomes null.
    const kampagne::Level* level = seitenwahl.wahl.finde(pfad);
    const kampagne::Level* naechstes = seitenwahl.wahl.naechstes(pfad);
    // Judged from this win's ticks against the par flight, not from the medal stored with the
    // level. A loss or an unlisted level gives none.
    const kampagne::Medaille medaille =
        siegTakte && level ? kampagne::medailleFuer(siegTakte, level->parTakte) : kampagne::Medaille::Keine;
    return "{\"name\":" + jsonText(level ? level->name : pfad.filename().string()) + ",\"medaille\":\"" +
           medaillenName(medaille) + "\",\"naechstes\":" +
           (naechstes ? levelJson(*naechstes, seitenwahl.bilder.at(naechstes->pfad)) : std::string("null")) + "}";
}

} // namespace quorvel::web
