// The page's WebAssembly module: the session's functions for the page's scripts, and the rules' events handed to them.
// Numbers and pointers only cross: the page reads the visible state from one block of 32-bit integers.
#include "gewinnflaeche.h"
#include "levelwahl.h"
#include "paketaufnahme.h"
#include "sitzung.h"
#include "tabellen.h"

#include "bild/bildpruefung.h"
#include "game/physik.h"
#include "game/route.h"
#include "game/texte.h"
#include "kampagne/parbuch.h"
#include "sitzung/hinweis.h"
#include "rekorde/sha256.h"
#include "replay/json.h"
#include "ui/groessenwahl.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace quorvel;

// The page's handlers (web/seite/kern.js sets Module.quorvel).
EM_JS(void, js_ereignis, (int art, const char* text), { Module.quorvel.ereignis(art, UTF8ToString(text)); });

namespace {

using namespace web; // the events' numbers and the fields of the visible state (web/tabellen.h)

std::unique_ptr<web::Sitzung> seitensitzung; // (not "sitzung": the session core's namespace)
std::unique_ptr<web::Gewinnflaeche> gewinn;
std::map<int, std::unique_ptr<web::Paketaufnahme>> aufnahmen; // the packs the page is reading, by number
int letzteAufnahme = 0;
std::vector<std::uint8_t> paketpuffer; // the bytes the page hands over next
std::unique_ptr<kampagne::Parbuch> parbuch; // kept for the page's life: what it checked once stays known
web::Seitenwahl seitenwahl;                 // the chooser as last listed
std::int32_t block[Felder];
std::string antwort; // the last string handed out
std::shared_ptr<const Bild> gezeigt;
std::int32_t hintergrundNummer = 0;
std::vector<std::uint8_t> hintergrundRgba;

const char* gib(std::string text)
{
    antwort = std::move(text);
    return antwort.c_str();
}

std::int32_t lampe(const Lampe& l) { return l ? static_cast<std::int32_t>(*l) : -1; }

std::string eintragJson(const rekorde::Eintrag& e, bool geld, bool zeit)
{
    const rekorde::Kopf& k = e.kopf;
    const std::string ausgang(rekorde::wortFuer(k.ergebnis.ausgang));
    return "{\"datei\":" + replay::jsonText(e.datei.string()) + ",\"level\":" + replay::jsonText(k.level) +
           ",\"datum\":" + replay::jsonText(k.datum) + ",\"ausgang\":\"" + ausgang + "\",\"geld\":" +
           std::to_string(k.ergebnis.geld) + ",\"takte\":" + std::to_string(k.ergebnis.takte) +
           ",\"geprueft\":" + (k.geprueft ? "true" : "false") + ",\"meistesGeld\":" + (geld ? "true" : "false") +
           ",\"schnellsterSieg\":" + (zeit ? "true" : "false") + "}";
}

std::int32_t bildNummer(TaxiBild b) { return b == TaxiBild::Design ? 0 : b == TaxiBild::Expl ? 1 : 2; }

} // namespace

extern "C" {

// Starts the session with its records in the folder (the page mounts it on IndexedDB).
EMSCRIPTEN_KEEPALIVE void qv_start(const char* flugOrdner)
{
    web::Ereignisse e;
    e.klang = [](quorvel::Klang k) { js_ereignis(ereignis::Klang, std::to_string(zeileVon(k).nummer).c_str()); };
    e.explosion = [] { js_ereignis(ereignis::Explosion, ""); };
    e.frost = [](int ms) { js_ereignis(ereignis::Frost, std::to_string(ms).c_str()); };
    e.meldung = [](const std::string& t) { js_ereignis(ereignis::Meldung, t.c_str()); };
    e.gewinn = [] { js_ereignis(ereignis::Gewinn, ""); };
    e.fehler = [](const std::string& t) { js_ereignis(ereignis::Fehler, t.c_str()); };
    e.beenden = [] { js_ereignis(ereignis::Beenden, ""); };
    seitensitzung = std::make_unique<web::Sitzung>(flugOrdner, std::move(e));
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch().count();
    gewinn = std::make_unique<web::Gewinnflaeche>(ui::Zufall(static_cast<std::uint32_t>(jetzt ^ (jetzt >> 32))));
}

// Every table the page needs, in one JSON object (web/tabellen.h): the command table's rows, the
// sounds, the events, the fields of the visible state, the status labels, the file kinds, the
// gamepad's dead zone, the medals, the timing.
EMSCRIPTEN_KEEPALIVE const char* qv_tabellen() { return gib(web::tabellenJson()); }

EMSCRIPTEN_KEEPALIVE void qv_befehl(int befehl) { seitensitzung->fuehreAus(static_cast<Befehl>(befehl)); }
// "Level laden" with the chooser's answer; null: cancelled.
EMSCRIPTEN_KEEPALIVE void qv_lade_level(const char* pfad)
{
    seitensitzung->ladeLevel(pfad ? std::optional<std::string>(pfad) : std::nullopt);
}
EMSCRIPTEN_KEEPALIVE void qv_takt() { seitensitzung->takt(); }
EMSCRIPTEN_KEEPALIVE void qv_taste(int pfeil, int gehalten) { seitensitzung->tasten().setze(static_cast<Pfeil>(pfeil), gehalten != 0); }
EMSCRIPTEN_KEEPALIVE void qv_gamepad(int pfeil, int gehalten)
{
    seitensitzung->tasten().setzeGamepad(static_cast<Pfeil>(pfeil), gehalten != 0);
}
EMSCRIPTEN_KEEPALIVE void qv_loslassen() { seitensitzung->tasten().allesLoslassen(); }

// The visible state, filled anew.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qv_anzeige()
{
    const Anzeige& a = seitensitzung->anzeige();
    block[TaxiLeft] = a.taxi.left;
    block[TaxiTop] = a.taxi.top;
    block[TaxiBildFeld] = bildNummer(a.taxiBild);
    block[MarkerLeft] = a.marker.left;
    block[MarkerTop] = a.marker.top;
    block[MarkerBildFeld] = a.markerBild == MarkerBild::Ziel ? 1 : 0;
    for (std::size_t i = 0; i < a.pads.size(); ++i) {
        block[Pads + 2 * i] = a.pads[i].left;
        block[Pads + 2 * i + 1] = a.pads[i].top;
    }
    for (std::size_t i = 0; i < a.lampen.size(); ++i)
        block[Lampen + i] = lampe(a.lampen[i]);
    std::int32_t bits = 0;
    for (std::size_t i = 0; i < Befehlstabelle.size(); ++i)
        if (a.menue.an(Befehlstabelle[i].befehl))
            bits |= 1 << i;
    block[MenueBits] = bits;
    block[TimerAn] = a.timerAn;
    block[PauseSichtbar] = a.pauseSichtbar;
    if (a.hintergrund != gezeigt) {
        gezeigt = a.hintergrund;
        ++hintergrundNummer;
    }
    block[Hintergrund] = gezeigt && gezeigt->breite > 0 && gezeigt->hoehe > 0 ? hintergrundNummer : 0;
    block[HintergrundBreite] = gezeigt ? gezeigt->breite : 0;
    block[HintergrundHoehe] = gezeigt ? gezeigt->hoehe : 0;
    const rekorde::Geist* geist = seitensitzung->geist();
    block[GeistFliegt] = geist && geist->fliegt();
    block[GeistLeft] = geist ? geist->taxi().left : 0;
    block[GeistTop] = geist ? geist->taxi().top : 0;
    block[GeistBild] = geist ? bildNummer(geist->bild()) : 0;
    block[SchautZu] = seitensitzung->schautZu();
    block[Tempo] = seitensitzung->tempo();
    block[Ausstehend] = seitensitzung->hatAusstehende();
    block[Takte] = seitensitzung->zustand().takte;
    block[Geld] = seitensitzung->zustand().geld;
    return block;
}

// The status bar's four texts, one a line.
EMSCRIPTEN_KEEPALIVE const char* qv_texte()
{
    const Anzeige& a = seitensitzung->anzeige();
    return gib(a.lebenText + "\n" + a.geschwindigkeitText + "\n" + a.dauerText + "\n" + a.geldText);
}

// A number that changes whenever one of the status bar's texts changed since the last call: the page fetches
// the texts only then (no string made for a tick that changed none).
EMSCRIPTEN_KEEPALIVE std::int32_t qv_texte_nummer()
{
    static std::string gezeigteTexte, neueTexte;
    static std::int32_t nummer = 0;
    const Anzeige& a = seitensitzung->anzeige();
    neueTexte.clear();
    for (const std::string* t : {&a.lebenText, &a.geschwindigkeitText, &a.dauerText, &a.geldText})
        neueTexte.append(*t).push_back('\n');
    if (neueTexte != gezeigteTexte) {
        gezeigteTexte.swap(neueTexte);
        ++nummer;
    }
    return nummer;
}

// The picture shown, as RGBA bytes (HintergrundBreite x HintergrundHoehe).
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qv_hintergrund()
{
    hintergrundRgba.clear();
    if (!gezeigt)
        return nullptr;
    hintergrundRgba.resize(gezeigt->pixel.size() * 4);
    for (std::size_t i = 0; i < gezeigt->pixel.size(); ++i) {
        const std::uint32_t p = gezeigt->pixel[i]; // 0xAARRGGBB
        hintergrundRgba[4 * i] = static_cast<std::uint8_t>(p >> 16);
        hintergrundRgba[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        hintergrundRgba[4 * i + 2] = static_cast<std::uint8_t>(p);
        hintergrundRgba[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
    }
    return hintergrundRgba.data();
}

// What the level needs decoded before it loads: "" (nothing), or three lines: the picture's path, the
// error of our own checks when they found one (the picture is then not decoded, else empty), and the
// error box's text for a picture of its kind that the browser can't decode.
EMSCRIPTEN_KEEPALIVE const char* qv_bildbedarf(const char* levelPfad)
{
    const std::optional<web::Bildbedarf> bedarf = web::bildbedarf(levelPfad);
    if (!bedarf)
        return gib("");
    if (bedarf->fehler)
        seitensitzung->bilder().lege(bedarf->pfad, BildErgebnis{nullptr, *bedarf->fehler});
    return gib(bedarf->pfad + "\n" + bedarf->fehler.value_or("") + "\n" +
               ungueltigText(artZurEndung(endungVon(bedarf->pfad))));
}

// The browser's decoding of a picture: its top-left part the playfield shows, as RGBA bytes.
EMSCRIPTEN_KEEPALIVE void qv_bild_ablegen(const char* pfad, const std::uint8_t* rgba, int breite, int hoehe)
{
    auto bild = std::make_shared<Bild>();
    bild->breite = breite;
    bild->hoehe = hoehe;
    bild->pixel.resize(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe));
    for (std::size_t i = 0; i < bild->pixel.size(); ++i)
        bild->pixel[i] = (static_cast<std::uint32_t>(rgba[4 * i + 3]) << 24) | (static_cast<std::uint32_t>(rgba[4 * i]) << 16) |
                         (static_cast<std::uint32_t>(rgba[4 * i + 1]) << 8) | rgba[4 * i + 2];
    seitensitzung->bilder().lege(pfad, BildErgebnis{std::move(bild), {}});
}
EMSCRIPTEN_KEEPALIVE void qv_bildfehler_ablegen(const char* pfad, const char* fehler)
{
    seitensitzung->bilder().lege(pfad, BildErgebnis{nullptr, fehler});
}
EMSCRIPTEN_KEEPALIVE void qv_bild_vergessen(const char* pfad) { seitensitzung->bilder().vergiss(pfad); }

// Records: the games that ended, written now; the new bests as JSON.
EMSCRIPTEN_KEEPALIVE const char* qv_speichere() { return gib(seitensitzung->speichereAusstehende()); }
EMSCRIPTEN_KEEPALIVE const char* qv_letzter_fehler() { return seitensitzung->letzterFehler().c_str(); }


EMSCRIPTEN_KEEPALIVE const char* qv_fluege()
{
    std::string liste = "[";
    for (const rekorde::Eintrag& e : seitensitzung->flugbuch().fluege())
        liste += (liste.size() > 1 ? "," : "") + eintragJson(e, false, false);
    return gib(liste + "]");
}
EMSCRIPTEN_KEEPALIVE const char* qv_bestleistungen()
{
    std::string liste = "[";
    for (const rekorde::Bestleistung& b : seitensitzung->flugbuch().bestleistungen())
        liste += (liste.size() > 1 ? "," : "") + eintragJson(b.eintrag, b.meistesGeld, b.schnellsterSieg);
    return gib(liste + "]");
}

// Watching: "" when it starts, else why it can't as {"kontext", "muster", "werte"}: a German pattern
// with %1, %2 that the page words in the player's language, as the desktop's box does.
EMSCRIPTEN_KEEPALIVE const char* qv_sehe_an(const char* skript, int tempo)
{
    const std::optional<rekorde::NichtZeigbar> nicht = seitensitzung->seheAn(skript, tempo);
    if (!nicht)
        return gib("");
    const quorvel::sitzung::Hinweis h = quorvel::sitzung::hinweis(*nicht);
    std::string werte;
    for (const std::string& w : h.werte)
        werte += (werte.empty() ? "" : ",") + replay::jsonText(w);
    return gib("{\"kontext\":" + replay::jsonText(quorvel::sitzung::HinweisKontext) + ",\"muster\":" + replay::jsonText(h.muster) +
               ",\"werte\":[" + werte + "]}");
}
EMSCRIPTEN_KEEPALIVE void qv_schaue_weiter() { seitensitzung->schaueWeiter(); }
EMSCRIPTEN_KEEPALIVE void qv_beende_zuschauen() { seitensitzung->beendeZuschauen(); }
EMSCRIPTEN_KEEPALIVE void qv_geist(int an) { seitensitzung->setzeGeist(an != 0); }
// A shared flight as the ghost on its level.
EMSCRIPTEN_KEEPALIVE void qv_geist_skript(const char* skript, const char* level) { seitensitzung->setzeGeistSkript(skript, level); }

// A record from elsewhere made to load the levels here; the levels a script loads, one a line.
EMSCRIPTEN_KEEPALIVE const char* qv_verorte(const char* text, const char* ordner)
{
    std::vector<std::filesystem::path> liste;
    std::string rest = ordner;
    for (std::size_t i; (i = rest.find('\n')) != std::string::npos; rest.erase(0, i + 1))
        liste.emplace_back(rest.substr(0, i));
    if (!rest.empty())
        liste.emplace_back(rest);
    return gib(web::verorteSkript(text, liste));
}
EMSCRIPTEN_KEEPALIVE const char* qv_geladene_level(const char* skript)
{
    std::string fehler;
    const std::optional<std::string> text = rekorde::leseSkriptdatei(skript, fehler);
    std::string liste;
    if (text)
        for (const std::string& l : web::geladeneLevel(*text, std::filesystem::path(skript).parent_path()))
            liste += l + "\n";
    return gib(liste);
}

// A file's SHA-256 (a shared flight's level checked against the link's hash).
EMSCRIPTEN_KEEPALIVE const char* qv_sha256(const char* pfad) { return gib(rekorde::sha256VonDatei(pfad).value_or("")); }

// The level chooser: every level by chapter with its bests, par flight and medal (web/levelwahl.h), the
// par flights those the page's folder of par flights knows (made there on the first call).
EMSCRIPTEN_KEEPALIVE const char* qv_levelwahl(const char* mitgeliefert, const char* eigene, const char* parOrdner)
{
    if (!parbuch)
        parbuch = std::make_unique<kampagne::Parbuch>(parOrdner);
    const kampagne::Orte orte{mitgeliefert, eigene, {}};
    seitenwahl = web::mitBildern(kampagne::stelleZusammen(orte, seitensitzung->flugbuch().bestleistungen(), *parbuch));
    return gib(web::levelwahlJson(seitenwahl));
}
// The levels of the day kept in that folder, as a chapter list of their own ("Tagesflug", by their [Info]),
// with bests, par flights (beside each, checked once) and medals as for any level.
EMSCRIPTEN_KEEPALIVE const char* qv_tageswahl(const char* ordner, const char* parOrdner)
{
    if (!parbuch)
        parbuch = std::make_unique<kampagne::Parbuch>(parOrdner);
    kampagne::Levelwahl tage = kampagne::stelleZusammen({ordner, {}, {}}, seitensitzung->flugbuch().bestleistungen(), *parbuch);
    kampagne::ergaenzeParAusDateien(tage, *parbuch);
    return gib(web::levelwahlJson(web::mitBildern(std::move(tage))));
}

// A listed level's par flight file beside it, checked by the rules and kept in the book once: the chooser
// as qv_levelwahl gives it, with that level's par and medal when it won; "" when it did not. Some 50 ms a
// level the first time; the page asks for one level at a time. No level file is read again.
EMSCRIPTEN_KEEPALIVE const char* qv_par_pruefen(const char* level, const char* sha256)
{
    const std::optional<std::int64_t> takte = parbuch ? parbuch->takteMitDatei(level, sha256) : std::nullopt;
    if (!takte)
        return gib("");
    seitenwahl.wahl.setzePar(sha256, *takte);
    return gib(web::levelwahlJson(seitenwahl));
}

// The numbers the help names, from the rules' tables: {"fahrten": "2 → 9, …", "sinken", "quer", "leben",
// "fahrpreis", "letzterHalt"}.
EMSCRIPTEN_KEEPALIVE const char* qv_hilfezahlen()
{
    std::string fahrten;
    for (const Halt& halt : Route)
        if (halt.einstieg)
            fahrten += (fahrten.empty() ? "" : ", ") + std::to_string(halt.pad) + " \u2192 " + std::to_string(halt.naechstes);
    const auto zahl = [](double x) { return replay::jsonZahl(x); };
    return gib("{\"fahrten\":" + replay::jsonText(fahrten) + ",\"sinken\":" + zahl(HoechsteSinkGeschw) +
               ",\"quer\":" + zahl(HoechsteQuerGeschw) + ",\"leben\":" + std::to_string(Spiel::StartLeben) +
               ",\"fahrpreis\":" + std::to_string(Fahrpreis) + ",\"letzterHalt\":" + std::to_string(LetzterHalt) + "}");
}

// After a game of a level from the chooser (listed by qv_levelwahl): its name, the medal of the win
// (siegTakte < 0: no win) and the next level (web/levelwahl.h: weiterJson).
EMSCRIPTEN_KEEPALIVE const char* qv_weiter(const char* pfad, double siegTakte)
{
    return gib(web::weiterJson(seitenwahl, pfad,
                               siegTakte < 0 ? std::nullopt : std::optional<std::int64_t>(static_cast<std::int64_t>(siegTakte))));
}

// The client area's size on the page by the desktop's rule (ui/groessenwahl.h): for the wish (1 to 4,
// 0 "Passend", -1 full screen) in a viewport of frei CSS pixels, zusatz of them taken by the menu bar
// and the touch controls, at dpr device pixels per CSS pixel. Four numbers: the picture's width and
// height in device pixels, the whole factor the 1x picture is enlarged by before it is smoothed down
// to them, and bit n set when the whole factor n fits. A viewport where 1x does not fit (a phone) gets
// the largest picture that does, whatever the wish.
EMSCRIPTEN_KEEPALIVE const std::int32_t* qv_einpassen(int wunsch, int freiB, int freiH, int zusatzB, int zusatzH, double dpr)
{
    namespace g = ui::groessen;
    static std::int32_t masse[4];
    const g::Masse frei{freiB, freiH}, zusatz{zusatzB, zusatzH};
    const g::Masse geraet{static_cast<int>((freiB - zusatzB) * dpr), static_cast<int>((freiH - zusatzH) * dpr)};
    g::Masse bild;
    if (g::Flaeche.breite + zusatzB > freiB || g::Flaeche.hoehe + zusatzH > freiH)
        bild = g::eingepasst(geraet);
    else if (wunsch < 0)
        bild = g::vollbildBild(geraet);
    else if (wunsch == 0)
        bild = g::bildInGeraetepixeln(g::passenderFaktor(frei, zusatz, dpr), dpr);
    else
        bild = g::bildInGeraetepixeln(g::angepasst(wunsch, frei, zusatz, dpr), dpr);
    std::int32_t bits = 0;
    for (const int n : g::ganzeFaktoren(frei, zusatz, dpr))
        bits |= 1 << n;
    masse[0] = bild.breite;
    masse[1] = bild.hoehe;
    masse[2] = g::zwischenFaktor(bild);
    masse[3] = bits;
    return masse;
}

// Level packs: each pack the page reads has an intake of its own (a number), so that packs dropped one
// right after the other never mix. The page asks for the next step (web/paketaufnahme.h), copies the
// bytes it names (or their inflated pieces) into the buffer and hands them over; the packs' reader
// decides everything. The intake is forgotten once installed or dropped.
EMSCRIPTEN_KEEPALIVE int qv_paket_beginnen(double dateigroesse)
{
    const int nummer = ++letzteAufnahme;
    aufnahmen.emplace(nummer, std::make_unique<web::Paketaufnahme>(static_cast<std::uint64_t>(std::max(dateigroesse, 0.0))));
    return nummer;
}
EMSCRIPTEN_KEEPALIVE const char* qv_paket_schritt(int nummer)
{
    const auto it = aufnahmen.find(nummer);
    return gib(it == aufnahmen.end() ? "{\"art\":\"fertig\"}" : it->second->schrittJson());
}
// Room for laenge bytes to hand over (shared by every intake: each hand-over is one call).
EMSCRIPTEN_KEEPALIVE std::uint8_t* qv_paket_puffer(int laenge)
{
    paketpuffer.resize(static_cast<std::size_t>(std::max(laenge, 1)));
    return paketpuffer.data();
}
EMSCRIPTEN_KEEPALIVE void qv_paket_nimm(int nummer, int laenge)
{
    if (const auto it = aufnahmen.find(nummer); it != aufnahmen.end())
        it->second->leser().nimm({paketpuffer.data(), std::min(static_cast<std::size_t>(std::max(laenge, 0)), paketpuffer.size())});
}
EMSCRIPTEN_KEEPALIVE void qv_paket_ende(int nummer)
{
    if (const auto it = aufnahmen.find(nummer); it != aufnahmen.end())
        it->second->leser().ende();
}
EMSCRIPTEN_KEEPALIVE void qv_paket_kaputt(int nummer)
{
    if (const auto it = aufnahmen.find(nummer); it != aufnahmen.end())
        it->second->leser().kaputt();
}
EMSCRIPTEN_KEEPALIVE void qv_paket_verwerfen(int nummer) { aufnahmen.erase(nummer); }
// The pack read, checked and installed into the player's folder (web/paketaufnahme.h); its intake forgotten.
EMSCRIPTEN_KEEPALIVE const char* qv_paket_installieren(int nummer, const char* eigene)
{
    const auto it = aufnahmen.find(nummer);
    if (it == aufnahmen.end())
        return gib("");
    const std::unique_ptr<web::Paketaufnahme> aufnahme = std::move(it->second);
    aufnahmen.erase(it);
    return gib(web::installierePaket(*aufnahme, eigene));
}

// The win window: one 100 ms tick; its surface as RGBA; the text's colour 0x00BBGGRR.
EMSCRIPTEN_KEEPALIVE void qv_gewinn_takt() { gewinn->takt(); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* qv_gewinn_flaeche() { return gewinn->rgba().data(); }
EMSCRIPTEN_KEEPALIVE std::uint32_t qv_gewinn_farbe() { return gewinn->textFarbe(); }

} // extern "C"
