// The tables the page's scripts work with, handed over by the module as one JSON object: commands, sounds, events, the visible state's fields, status labels, file kinds, the gamepad's dead zone, medals, timing.
#include "tabellen.h"

#include "levelwahl.h"

#include "kampagne/medaille.h"

#include "bild/bildpruefung.h"
#include "game/befehle.h"
#include "game/klang.h"
#include "game/physik.h"
#include "game/texte.h"
#include "game/umgebung.h"
#include "replay/json.h"
#include "sitzung/konstanten.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

namespace quorvel::web {
namespace {

// The names the page calls the commands, the fields and the events by: its scripts use them
// (Befehl.Pause, Feld.SchautZu, Ereignis.Klang), and webtabellen_test checks them.
constexpr std::array<std::pair<Befehl, std::string_view>, Befehlstabelle.size()> Befehlsnamen{{
    {Befehl::Levelladen, "Levelladen"}, {Befehl::Spielstarten, "Spielstarten"},
    {Befehl::Spielabbrechen, "Spielabbrechen"}, {Befehl::Pause, "Pause"}, {Befehl::Fortsetzen, "Fortsetzen"},
    {Befehl::Beenden, "Beenden"}, {Befehl::Ueber, "Ueber"},
}};

// The page's names may differ from the enumerators (TaxiBild for TaxiBildFeld). Pads and Lampen
// give only the first index of their runs: pad i has its Left at 6 + 2*i, so eight pads fill 6 to
// 21 and the lamps 22 to 29. Felder, the last enumerator, is the length of the whole block, 45.
constexpr std::pair<std::string_view, int> Feldnamen[] = {
    {"TaxiLeft", TaxiLeft}, {"TaxiTop", TaxiTop}, {"TaxiBild", TaxiBildFeld}, {"MarkerLeft", MarkerLeft},
    {"MarkerTop", MarkerTop}, {"MarkerBild", MarkerBildFeld}, {"Pads", Pads}, {"Lampen", Lampen},
    {"MenueBits", MenueBits}, {"TimerAn", TimerAn}, {"PauseSichtbar", PauseSichtbar}, {"Hintergrund", Hintergrund},
    {"HintergrundBreite", HintergrundBreite}, {"HintergrundHoehe", HintergrundHoehe}, {"GeistFliegt", GeistFliegt},
    {"GeistLeft", GeistLeft}, {"GeistTop", GeistTop}, {"GeistBild", GeistBild}, {"SchautZu", SchautZu},
    {"Tempo", Tempo}, {"Ausstehend", Ausstehend}, {"Takte", Takte}, {"Geld", Geld}, {"Felder", Felder},
};

// The enum starts at 1, so the numbers run from Klang 1 to Beenden 7 and 0 stands for no event.
constexpr std::pair<std::string_view, int> Ereignisnamen[] = {
    {"Klang", ereignis::Klang}, {"Explosion", ereignis::Explosion}, {"Frost", ereignis::Frost},
    {"Meldung", ereignis::Meldung}, {"Gewinn", ereignis::Gewinn}, {"Fehler", ereignis::Fehler},
    {"Beenden", ereignis::Beenden},
};

constexpr std::pair<std::string_view, Pfeil> Pfeilnamen[] = {
    {"Links", Pfeil::Links}, {"Rechts", Pfeil::Rechts}, {"Hoch", Pfeil::Hoch}};

// The extensions of the files a player gives the page, the pictures as the picture checks know them.
constexpr std::string_view Bildendungen[] = {"bmp", "ico", "jpg", "jpeg"};

// A template because the second halves of the pairs differ in type (int, Pfeil, size_t); the cast
// brings them all to a plain number. Ereignisnamen becomes {"Klang":1,"Explosion":2,...}, in array
// order. A length above 1 means an entry already follows the brace, so a comma is due.
template <typename T>
std::string objekt(const T& paare)
{
    std::string o = "{";
    for (const auto& [name, wert] : paare)
        o += (o.size() > 1 ? "," : "") + replay::jsonText(std::string(name)) + ":" +
             std::to_string(static_cast<int>(wert));
    return o + "}";
}

const char* wahr(bool b) { return b ? "true" : "false"; }

} // namespace

// The lists and the file kinds are built without their closing bracket, which the return statement
// adds; objekt closes its own. A new table must follow one way or the other, or the JSON breaks.
std::string tabellenJson()
{
    std::string befehle = "[";
    // The number is the row's index, the same i as the bit in the MenueBits field, so rows must
    // not be skipped or reordered here alone.
    for (std::size_t i = 0; i < Befehlstabelle.size(); ++i) {
        const Befehlszeile& z = Befehlstabelle[i];
        befehle += std::string(i > 0 ? "," : "") + "{\"nummer\":" + std::to_string(i) +
                   ",\"menue\":" + replay::jsonText(std::string(z.menue)) + ",\"titel\":" + replay::jsonText(std::string(z.titel)) +
                   ",\"kuerzel\":" + replay::jsonText(std::string(z.kuerzel)) + ",\"name\":" + replay::jsonText(std::string(z.name)) +
                   ",\"schaltbar\":" + wahr(z.schaltbar) + "}";
    }
    // Pairs each row with its name by command, so Befehlsnamen may stand in another order than the
    // command table. A row without a name would keep the empty key and 0.
    std::array<std::pair<std::string_view, std::size_t>, Befehlstabelle.size()> nummern{};
    for (std::size_t i = 0; i < Befehlstabelle.size(); ++i)
        for (const auto& [befehl, name] : Befehlsnamen)
            if (befehl == Befehlstabelle[i].befehl)
                nummern[i] = {name, i};
    // The number comes from the sound's own row, not from its position in the list.
    std::string klaenge = "[";
    for (const Klangzeile& k : Klangtabelle)
        klaenge += std::string(klaenge.size() > 1 ? "," : "") + "{\"nummer\":" + std::to_string(k.nummer) +
                   ",\"datei\":" + replay::jsonText(std::string(k.datei)) + "}";
    std::string labels = "[";
    for (const std::string_view l : {LebenBeschriftung, GeschwindigkeitBeschriftung, DauerBeschriftung, GeldBeschriftung})
        labels += (labels.size() > 1 ? "," : "") + replay::jsonText(std::string(l));
    // Picture extensions go through the same artZurEndung as the picture checks, so one it doesn't
    // know, or takes for a metafile, isn't offered to the page.
    std::string arten = "{\"qv\":\"level\",\"qvpaket\":\"paket\"";
    for (const std::string_view e : Bildendungen)
        if (artZurEndung(e) != Bildart::unbekannt && artZurEndung(e) != Bildart::metafile)
            arten += "," + replay::jsonText(std::string(e)) + ":\"bild\"";
    // 17 significant digits bring a double back exactly, where std::to_string would stop at six
    // decimals. Sign, digits, point and exponent take at most 24 characters, so 32 are enough.
    char totzone[32];
    std::snprintf(totzone, sizeof totzone, "%.17g", sitzung::GamepadTotzone);
    // The names go between quotes without jsonText, so they must hold no quote or backslash.
    std::string medaillen = "[";
    // The ladder from the summit down, then Bronze (any win).
    for (const kampagne::Medaillenstufe& stufe : kampagne::Medaillenstufen)
        medaillen += std::string(medaillen.size() > 1 ? "," : "") + "\"" + medaillenName(stufe.medaille) + "\"";
    medaillen += std::string(medaillen.size() > 1 ? "," : "") + "\"" + medaillenName(kampagne::Medaille::Bronze) + "\"";
    return "{\"befehle\":" + befehle + "],\"befehlsnamen\":" + objekt(nummern) + ",\"klaenge\":" + klaenge +
           "],\"ereignisse\":" + objekt(Ereignisnamen) + ",\"felder\":" + objekt(Feldnamen) +
           ",\"pfeile\":" + objekt(Pfeilnamen) + ",\"statuslabels\":" + labels + "],\"dateiarten\":" + arten +
           "},\"totzone\":" + totzone + ",\"medaillen\":" + medaillen + "]" +
           ",\"taktMillisekunden\":" + std::to_string(TaktMillisekunden) +
           ",\"groesstesTempo\":" + std::to_string(sitzung::GroesstesTempo) +
           ",\"speicherVerzug\":" + std::to_string(sitzung::SpeicherVerzug) + "}";
}

} // namespace quorvel::web
