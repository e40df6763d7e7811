// Fuzz target: a level file's profile text, its integer values and its [Info] texts, checked against their rules.
#include "hilfe.h"

#include "level/ganzzahl.h"
#include "level/levelinfo.h"
#include "level/levelleser.h"
#include "level/profil.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace quorvel;
using fuzz::zumZeigen;

// An integer value read the long way, as a level maker reads the rule: blanks, then a decimal
// with optional sign within 32 bits, or 1 to 8 hex digits after $, x, X, 0x or 0X.
std::optional<std::int32_t> ganzzahlNachRegel(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') // spaces only: a tab makes it no number
        text.remove_prefix(1);
    const auto alleZiffern = [](const std::string_view s, const bool hex) {
        for (const char c : s)
            if (!(c >= '0' && c <= '9') && !(hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))))
                return false;
        return !s.empty();
    };
    std::string_view hex;
    bool istHex = false;
    for (const std::string_view vorsatz : {"0x", "0X", "$", "x", "X"})
        if (text.substr(0, vorsatz.size()) == vorsatz) {
            hex = text.substr(vorsatz.size());
            istHex = true;
            break;
        }
    if (istHex) {
        if (hex.size() > 8 || !alleZiffern(hex, true))
            return std::nullopt;
        std::uint32_t wert = 0;
        std::from_chars(hex.data(), hex.data() + hex.size(), wert, 16);
        return static_cast<std::int32_t>(wert);
    }
    bool negativ = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!alleZiffern(text, false))
        return std::nullopt;
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > 10)
        return std::nullopt;
    std::int64_t betrag = 0;
    std::from_chars(text.data(), text.data() + text.size(), betrag);
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (wert < INT32_MIN || wert > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(wert);
}

std::string formatiert(const char* format, const std::uint32_t wert)
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

void pruefeGanzzahl(const std::string_view text)
{
    const std::optional<std::int32_t> gelesen = leseGanzzahl(text);
    const std::optional<std::int32_t> soll = ganzzahlNachRegel(text);
    QUORVEL_PRUEFE(gelesen == soll, "text '" + zumZeigen(text) + "' read as " +
                                        (gelesen ? std::to_string(*gelesen) : "nothing") + ", the rule says " +
                                        (soll ? std::to_string(*soll) : "nothing"));
    QUORVEL_PRUEFE(leseGanzzahl(text, 5) == gelesen.value_or(5), zumZeigen(text));
}

// Every value a level can hold reads back from each way of writing it.
void pruefeRueckweg(const std::int32_t wert)
{
    const std::uint32_t muster = static_cast<std::uint32_t>(wert);
    const std::string formen[] = {
        std::to_string(wert), "  " + std::to_string(wert), formatiert("0x%X", muster), formatiert("0X%08x", muster),
        formatiert("$%x", muster), formatiert("x%X", muster), formatiert("X%x", muster),
        wert >= 0 ? "+" + std::to_string(wert) : std::to_string(wert),
    };
    for (const std::string& form : formen)
        QUORVEL_PRUEFE(leseGanzzahl(form) == wert, "'" + form + "' does not read back as " + std::to_string(wert));
}

// The values the game takes from a level, written as a level file of our own.
std::string alsLeveltext(const LevelInhalt& l)
{
    // Quotes keep blanks at the ends of the name; one pair of them is taken off when read.
    std::string text = "[Level]\nBitmap=\"" + l.bitmap + "\"\n";
    for (std::size_t i = 0; i < l.pads.size(); ++i)
        text += "[" + std::to_string(i + 2) + "]\nLeft=" + std::to_string(l.pads[i].left) +
                "\ntop=" + std::to_string(l.pads[i].top) + "\n";
    text += "[Kollision]\nAnzahl=" + std::to_string(l.anzahl) + "\n";
    for (const Hindernis& h : l.hindernisse) {
        const std::string i = std::to_string(h.index);
        text += i + "_l=" + std::to_string(h.rechteck.left) + "\n" + i + "_t=" + std::to_string(h.rechteck.top) +
                "\n" + i + "_r=" + std::to_string(h.rechteck.right) + "\n" + i +
                "_b=" + std::to_string(h.rechteck.bottom) + "\n";
    }
    return text;
}

std::string mitFall(std::string text, const bool gross)
{
    for (char& c : text) {
        if (gross && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!gross && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Every line end that is a plain LF becomes CR LF.
std::string mitCrLf(const std::string_view text)
{
    std::string aus;
    aus.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            aus += '\r';
        aus += text[i];
    }
    return aus;
}

// Whether a text is UTF-8 without control characters, decoded the long way: each sequence to its
// code point, which must need exactly its length and be no surrogate.
bool istZeigbar(const std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80 ? 1 : b >> 5 == 6 ? 2 : b >> 4 == 14 ? 3 : b >> 3 == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        std::uint32_t punkt = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(text[i + k]);
            if (f >> 6 != 2)
                return false;
            punkt = punkt << 6 | (f & 0x3F);
        }
        const std::uint32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
        if (punkt < kleinster[n] || punkt > 0x10FFFF || (punkt >= 0xD800 && punkt <= 0xDFFF) || punkt < 0x20 ||
            punkt == 0x7F)
            return false;
        i += n;
    }
    return true;
}

// The texts of [Info] can be shown as they are, and the section changes nothing the game reads.
void pruefeInfo(const std::string_view text, const LevelInhalt& inhalt)
{
    const LevelInfo info = leseLevelInfo(text);
    for (const std::string* wert : {&info.name, &info.beschreibung, &info.kapitel, &info.autor}) {
        QUORVEL_PRUEFE(istZeigbar(*wert), "[Info] text '" + zumZeigen(*wert) + "' of " + zumZeigen(text));
        QUORVEL_PRUEFE(wert->size() <= 3 * MaxWertLaenge, zumZeigen(text));
    }
    const std::string infoAbschnitt = "[Info]\nName=x\nBitmap=b\nLeft=1\ntop=2\nAnzahl=3\n0_l=4\n";
    QUORVEL_PRUEFE(leseLevelInhalt(infoAbschnitt + std::string(text)) == inhalt, "[Info] before: " + zumZeigen(text));
    if (text.empty() || text.back() == '\n')
        QUORVEL_PRUEFE(leseLevelInhalt(std::string(text) + infoAbschnitt) == inhalt, "[Info] after: " + zumZeigen(text));
}

void pruefeLevel(const std::string_view text)
{
    const LevelInhalt inhalt = leseLevelInhalt(text);

    QUORVEL_PRUEFE(inhalt.bitmap.size() <= 2047, zumZeigen(text));
    QUORVEL_PRUEFE(inhalt.bitmap.find('\n') == std::string::npos, zumZeigen(text));
    for (std::size_t i = 0; i < inhalt.hindernisse.size(); ++i) {
        QUORVEL_PRUEFE(inhalt.hindernisse[i].index >= 0, zumZeigen(text));
        QUORVEL_PRUEFE(i == 0 || inhalt.hindernisse[i - 1].index < inhalt.hindernisse[i].index,
                       "obstacles not strictly ascending: " + zumZeigen(text));
    }

    // What the game took from the file, written again, reads the same.
    const std::string nochmal = alsLeveltext(inhalt);
    QUORVEL_PRUEFE(leseLevelInhalt(nochmal) == inhalt, "rewritten level reads differently: " + zumZeigen(text));

    // Names are matched without regard to case, values are kept byte for byte (the picture name
    // changes with the text, numbers do not).
    for (const bool gross : {false, true}) {
        LevelInhalt umgeschrieben = leseLevelInhalt(mitFall(std::string(text), gross));
        QUORVEL_PRUEFE(umgeschrieben.bitmap == mitFall(inhalt.bitmap, gross), zumZeigen(text));
        umgeschrieben.bitmap = inhalt.bitmap;
        QUORVEL_PRUEFE(umgeschrieben == inhalt,
                       std::string(gross ? "upper" : "lower") + " case reads differently: " + zumZeigen(text));
    }

    // Windows line ends read like Unix ones.
    QUORVEL_PRUEFE(leseLevelInhalt(mitCrLf(text)) == inhalt, "CR LF reads differently: " + zumZeigen(text));

    pruefeInfo(text, inhalt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* const daten, const std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    pruefeLevel(text);

    // The input as one integer value, and each of its lines as one.
    pruefeGanzzahl(text);
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t ende = rest.find('\n');
        const std::string_view zeile = rest.substr(0, ende);
        const std::size_t gleich = zeile.find('=');
        pruefeGanzzahl(gleich == std::string_view::npos ? zeile : zeile.substr(gleich + 1));
        rest.remove_prefix(ende == std::string_view::npos ? rest.size() : ende + 1);
    }

    if (groesse >= 4) {
        std::int32_t wert = 0;
        std::memcpy(&wert, daten, sizeof wert);
        pruefeRueckweg(wert);
    }
    return 0;
}
