// Writing the game's state as one line of JSON.
#include "json.h"

#include "zahltext.h"

#include <charconv>
#include <version>
#include <cmath>
#include <cstdio>

namespace quorvel::replay {
namespace {

// Length of the valid UTF-8 sequence at the start of s, or 0.
std::size_t utf8Laenge(std::string_view s)
{
    // char may be signed; without the cast, bytes from 0x80 up would compare as negative. s must
    // not be empty, as its first byte is read at once.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    std::uint32_t wert = 0;
    if (c < 0x80)
        return 1;
    // The first byte gives the length, and the mask keeps its share of the code point. 0x80 to
    // 0xC1 and 0xF5 upwards can't start a valid sequence.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; wert = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; wert = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; wert = c & 0x07; }
    else return 0;
    if (s.size() < n)
        return 0;
    // Each following byte adds six bits: 0xC3 0xBC gives 3, then 3 * 64 + 0x3C = 0xFC.
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80)
            return 0;
        wert = (wert << 6) | (b(i) & 0x3F);
    }
    // Refuses code points written longer than needed, such as 0xE0 0x9F 0xBF for 0x7FF, as well as
    // surrogates and values past the Unicode range. Two-byte forms need no check here because 0xC0
    // and 0xC1 were refused above.
    const bool zuKurzKodiert = (n == 3 && wert < 0x800) || (n == 4 && wert < 0x10000);
    if (zuKurzKodiert || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    return n;
}

const char* wahr(bool b) { return b ? "true" : "false"; }

std::string punkt(Punkt p) { return std::to_string(p.left) + "," + std::to_string(p.top); }

// A lamp without a value is "grey"; a colour is padded to eight digits, so 255 becomes
// "0x000000FF".
std::string lampe(const Lampe& l)
{
    if (!l)
        return "\"grey\"";
    char text[16];
    std::snprintf(text, sizeof text, "\"0x%08X\"", static_cast<unsigned>(*l));
    return text;
}

std::string_view taxiBild(TaxiBild b)
{
    switch (b) {
    case TaxiBild::Design: return "DESIGN";
    case TaxiBild::Expl: return "EXPL";
    case TaxiBild::Taxi: return "TAXI";
    }
    return "?";
}

} // namespace

std::string jsonText(std::string_view text)
{
    std::string aus = "\"";
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.front());
        const std::size_t n = utf8Laenge(text);
        // Each invalid byte becomes one replacement character, and reading resumes at the very
        // next byte. The byte is removed here because the removal at the loop's end would take n =
        // 0 and never advance.
        if (n == 0) {
            aus += "\\ufffd";
            text.remove_prefix(1);
            continue;
        }
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            char u[8];
            std::snprintf(u, sizeof u, "\\u%04x", c);
            aus += u;
        } else {
            aus.append(text.substr(0, n));
        }
        text.remove_prefix(n);
    }
    return aus + "\"";
}

std::string jsonZahl(double wert)
{
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(wert))
        return "null";
#if defined(__cpp_lib_to_chars)
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits in 32 characters. It adds no terminator, hence the string built from the end
    // pointer.
    const auto ergebnis = std::to_chars(text, text + sizeof text, wert);
    return std::string(text, ergebnis.ptr);
#else
    return kuerzesteZahl(wert); // emscripten's standard library has no floating-point to_chars
#endif
}

// The keys appear in the order they are appended here, so moving a line changes the output. Free
// text must go through jsonText() and doubles through jsonZahl() for the line to stay valid JSON.
std::string zustandsZeile(std::string_view befehl, std::int64_t ticks, const Spielzustand& z, const Anzeige& a,
                          const std::vector<std::string>& ereignisse)
{
    std::string s;
    s.reserve(900);
    s += "{\"cmd\":" + jsonText(befehl);
    s += ",\"tick\":" + std::to_string(ticks);
    // punkt() leaves out the brackets so that the picture's name can follow as a third element, as
    // in [12,34,"TAXI"].
    s += ",\"taxi\":[" + punkt(a.taxi) + ",\"" + std::string(taxiBild(a.taxiBild)) + "\"]";
    s += ",\"GeschwX\":" + jsonZahl(z.geschwX);
    s += ",\"GeschwY\":" + jsonZahl(z.geschwY);
    s += std::string(",\"Gelandet\":") + wahr(z.gelandet);
    s += std::string(",\"Unterwegs\":") + wahr(z.unterwegs);
    s += ",\"Leben\":" + std::to_string(z.leben);
    s += ",\"Ziel\":" + std::to_string(z.ziel);
    // The key and the field differ in name: the value written is hoechsterHindernisIndex.
    s += ",\"AnzahlKollision\":" + std::to_string(z.hoechsterHindernisIndex);
    s += ",\"Takte\":" + std::to_string(z.takte);
    s += ",\"Dauer\":" + std::to_string(z.dauer);
    s += ",\"Geld\":" + std::to_string(z.geld);
    s += ",\"marker\":[" + punkt(a.marker) + (a.markerBild == MarkerBild::Alien ? ",\"ALIEN\"]" : ",\"ZIEL\"]");
    s += ",\"pads\":[";
    for (std::size_t i = 0; i < a.pads.size(); ++i)
        s += (i ? ",[" : "[") + punkt(a.pads[i]) + "]";
    s += "]";
    s += std::string(",\"background\":") + wahr(a.hintergrund != nullptr);
    s += ",\"lamps\":[";
    for (std::size_t i = 0; i < a.lampen.size(); ++i)
        s += (i ? "," : "") + lampe(a.lampen[i]);
    s += "]";
    s += ",\"menu\":{";
    // Rows that aren't schaltbar are skipped, so a test on the row's index could put a comma
    // before the first entry; the separator changes only once an entry is written.
    const char* trenner = "";
    for (const Befehlszeile& zeile : Befehlstabelle) {
        if (zeile.schaltbar) {
            s += std::string(trenner) + "\"" + std::string(zeile.name) + "\":" + wahr(a.menue.an(zeile.befehl));
            trenner = ",";
        }
    }
    s += "}";
    s += std::string(",\"Timer1\":") + wahr(a.timerAn);
    s += std::string(",\"PAUSE\":") + wahr(a.pauseSichtbar);
    s += ",\"Label1\":" + jsonText(a.lebenText);
    s += ",\"Label2\":" + jsonText(a.geschwindigkeitText);
    s += ",\"Label4\":" + jsonText(a.dauerText);
    s += ",\"Label5\":" + jsonText(a.geldText);
    s += ",\"events\":[";
    for (std::size_t i = 0; i < ereignisse.size(); ++i)
        s += (i ? "," : "") + jsonText(ereignisse[i]);
    s += "]}";
    return s;
}

} // namespace quorvel::replay
