// The page module's functions for flights as links and the level of the day (web/seite/teilen.js, tagesflug.js).
#include "levelwahl.h"

#include "kampagne/medaille.h"
#include "kampagne/parbuch.h"
#include "level/atomar.h"
#include "rekorde/nachspielen.h"
#include "rekorde/sha256.h"
#include "rekorde/skriptfolge.h"
#include "replay/json.h"
#include "tagesflug/tageslevel.h"
#include "teilen/link.h"

#include <emscripten/emscripten.h>

#include <filesystem>
#include <string>

// How far the level of the day has come, for the worker's progress bar.
EM_JS(void, js_tagesfortschritt, (int variante, int bein, double schritte),
      { if (Module.quorvel && Module.quorvel.fortschritt) Module.quorvel.fortschritt(variante, bein, schritte); });

namespace {

using namespace quorvel;
using replay::jsonText;

std::string antwort;

const char* gib(std::string text)
{
    antwort = std::move(text);
    return antwort.c_str();
}

} // namespace

extern "C" {

// A link read: {"level","hash","spieler","tag","skript"} with the script loading the level from levelOrdner
// (a day's level from tagOrdner), or {"fehler"}.
EMSCRIPTEN_KEEPALIVE const char* qv_link_lesen(const char* link, const char* levelOrdner, const char* tagOrdner)
{
    const auto gelesen = teilen::leseLink(link);
    if (const auto* fehler = std::get_if<std::string>(&gelesen))
        return gib("{\"fehler\":" + jsonText(*fehler) + "}");
    const auto& l = std::get<teilen::Fluglink>(gelesen);
    const bool tag = teilen::istTagesname(l.level);
    return gib("{\"level\":" + jsonText(l.level) + ",\"hash\":" + jsonText(l.hash) + ",\"spieler\":" + jsonText(l.spieler) +
               ",\"tag\":" + (tag ? "true" : "false") +
               ",\"skript\":" + jsonText(teilen::skriptAusLink(l, tag ? tagOrdner : levelOrdner)) + "}");
}

// The flight a script holds, played through the rules out of sight: {"ausgang","geld","takte","medaille"}
// (the medal against the par flight beside the level), or {"fehler"}.
EMSCRIPTEN_KEEPALIVE const char* qv_link_ergebnis(const char* skriptPfad, const char* levelPfad)
{
    std::string fehler;
    const auto text = rekorde::leseSkriptdatei(skriptPfad, fehler);
    if (!text)
        return gib("{\"fehler\":" + jsonText(fehler) + "}");
    rekorde::GelesenesSkript skript = rekorde::leseSkript(*text, skriptPfad, std::filesystem::path(skriptPfad).parent_path());
    if (!skript.folge)
        return gib("{\"fehler\":" + jsonText(skript.fehler) + "}");
    const auto flug = rekorde::spieleNach(std::move(*skript.folge));
    if (!flug)
        return gib("{\"fehler\":\"Der Flug beginnt kein Spiel.\"}");
    const rekorde::Ergebnis& e = flug->kopf.ergebnis;
    std::optional<std::int64_t> par;
    if (const auto sha = rekorde::sha256VonDatei(levelPfad))
        if (const kampagne::Parpruefung p = kampagne::pruefeParDatei(levelPfad, *sha); p.flug)
            par = p.flug->takte();
    const bool gewonnen = e.ausgang == rekorde::Ausgang::Gewonnen;
    const char* ausgang = gewonnen ? "gewonnen" : e.ausgang == rekorde::Ausgang::Verloren ? "verloren" : "abgebrochen";
    return gib(std::string("{\"ausgang\":\"") + ausgang + "\",\"geld\":" + std::to_string(e.geld) +
               ",\"takte\":" + std::to_string(e.takte) + ",\"medaille\":\"" +
               web::medaillenName(kampagne::medailleFuer(gewonnen ? std::optional(e.takte) : std::nullopt, par)) + "\"}");
}

// The fragment "#flug=…" of a recorded script, or "" when it can't be put in a link.
EMSCRIPTEN_KEEPALIVE const char* qv_link_aus_skript(const char* skriptPfad, const char* spieler)
{
    std::string fehler;
    const auto text = rekorde::leseSkriptdatei(skriptPfad, fehler);
    if (!text)
        return gib("");
    const auto link = teilen::linkAusSkript(*text, std::filesystem::path(skriptPfad).parent_path(), spieler);
    return gib(std::holds_alternative<teilen::Fluglink>(link) ? teilen::fragment(std::get<teilen::Fluglink>(link)) : "");
}

// The level of the day (YYYY-MM-DD) made and proven, its files written into ordner:
// {"name","variante","parTakte","schritte"}, or {"fehler"}. Progress through Module.quorvel.fortschritt.
EMSCRIPTEN_KEEPALIVE const char* qv_tageslevel(const char* datum, const char* ordner)
{
    const auto d = levelbau::leseDatum(datum);
    if (!d)
        return gib("{\"fehler\":\"Kein Datum.\"}");
    const auto ergebnis = tagesflug::baueTageslevel(*d, [](const tagesflug::Fortschritt& f) {
        js_tagesfortschritt(f.variante, f.bein, static_cast<double>(f.schritte));
    });
    if (const auto* fehler = std::get_if<std::string>(&ergebnis))
        return gib("{\"fehler\":" + jsonText(*fehler) + "}");
    const auto& t = std::get<tagesflug::Tageslevel>(ergebnis);
    const std::filesystem::path o = ordner;
    for (const auto& [name, bytes] : {std::pair{t.name + ".bmp", std::string(t.bild.begin(), t.bild.end())},
                                      std::pair{t.name + "-par.txt", t.parSkript}, std::pair{t.name + ".qv", t.leveltext}})
        if (const auto fehler = schreibeAtomar(o / name, bytes))
            return gib("{\"fehler\":" + jsonText(*fehler) + "}");
    return gib("{\"name\":" + jsonText(t.name) + ",\"variante\":" + std::to_string(t.variante) + ",\"parTakte\":" +
               std::to_string(t.parTakte) + ",\"schritte\":" + std::to_string(t.schritte) + "}");
}

// The day's name and text for the chooser: {"name","titel","wochentag","schwierigkeit"}; date = today + tage.
EMSCRIPTEN_KEEPALIVE const char* qv_tag_nach(int jahr, int monat, int tag, int tage)
{
    const levelbau::Datum d = levelbau::datumNach({jahr, monat, tag}, tage);
    return gib("{\"datum\":" + jsonText(levelbau::isoText(d)) + ",\"name\":" + jsonText(levelbau::tagesname(d)) +
               ",\"titel\":" + jsonText("Tagesflug " + levelbau::deutschText(d)) + ",\"wochentag\":" +
               jsonText(std::string(levelbau::wochentagName(d))) + ",\"schwierigkeit\":" +
               jsonText(std::string(levelbau::schwierigkeitName(d))) + "}");
}

} // extern "C"
