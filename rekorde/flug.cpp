// A recorded game: its level, its result and the keys of every tick, written as a replay script with a header of comments.
#include "flug.h"

#include "skript/zeilentext.h"

#include <cassert>
#include <charconv>

namespace quorvel::rekorde {
namespace {

// skriptText writes these keys and the readers compare them byte for byte, so changing one makes
// that line of existing records unreadable.
constexpr std::string_view Level = "Level";
constexpr std::string_view Sha = "SHA-256";
constexpr std::string_view Datum = "Datum";
constexpr std::string_view Ausgangwort = "Ergebnis";
constexpr std::string_view Geld = "Geld";
constexpr std::string_view Takte = "Takte";
constexpr std::string_view Geprueft = "Geprüft";

// Compares with the words wortFuer writes, so the two directions can't drift apart. A new Ausgang
// must be added to this list as well, or its records can't be read back.
std::optional<Ausgang> ausgangAus(std::string_view wort)
{
    for (const Ausgang a : {Ausgang::Gewonnen, Ausgang::Verloren, Ausgang::Abgebrochen})
        if (wortFuer(a) == wort)
            return a;
    return std::nullopt;
}

template <typename Zahl>
std::optional<Zahl> zahlAus(std::string_view text)
{
    Zahl zahl{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), zahl);
    // The whole text must be one number in range: "12x", "" and an overflowing value all give
    // nothing.
    if (fehler != std::errc{} || ende != text.data() + text.size())
        return std::nullopt;
    return zahl;
}

bool istSha(std::string_view text)
{
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// "2025-06-01T10:20:30.123Z": the only form written, so that dates sort as text.
bool istDatum(std::string_view t)
{
    // A '0' here stands for any digit, every other character for itself. Only the form is checked,
    // not the ranges: a month 13 passes.
    static constexpr std::string_view Muster = "0000-00-00T00:00:00.000Z";
    if (t.size() != Muster.size())
        return false;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (Muster[i] == '0' ? (t[i] < '0' || t[i] > '9') : t[i] != Muster[i])
            return false;
    return true;
}

// Calls f(key, value) for each "# Key: value" line of the header, the comment lines at the top;
// false when the header does not end within KopfGrenze. Only the first KopfGrenze bytes and
// whether the text goes on after them count.
template <typename F>
bool fuerKopfzeilen(std::string_view text, F&& f)
{
    // Must be noted before the cut, which makes a longer text look as if it ended at the limit.
    const bool laenger = text.size() > KopfGrenze;
    text = text.substr(0, KopfGrenze);
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        if (ende == std::string_view::npos && laenger) {
            // A line the limit cuts: it ends the header only if what is seen of it shows it is no part of it.
            const std::string_view sichtbar = trimmeZeile(text);
            // A cut line showing "loa" ends the header. One showing "# Gel" may run on past the
            // limit, and one showing only blanks may still turn out to be a comment, so both give
            // false.
            return !sichtbar.empty() && !sichtbar.starts_with('#');
        }
        const std::string_view zeile = trimmeZeile(text.substr(0, ende));
        // A last line without a newline leaves rest empty and so ends the loop.
        text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
        if (zeile.empty())
            continue;
        if (!zeile.starts_with('#'))
            return true;
        const std::string_view inhalt = trimmeZeile(zeile.substr(1));
        // The first colon separates, so a date such as "2025-06-01T10:20:30.123Z" stays whole as a
        // value. Comment lines without a colon, FlugKennung among them, are passed over.
        const std::size_t doppelpunkt = inhalt.find(':');
        if (doppelpunkt != std::string_view::npos)
            f(trimmeZeile(inhalt.substr(0, doppelpunkt)), trimmeZeile(inhalt.substr(doppelpunkt + 1)));
    }
    // The limit falls right after a line's end: what follows it is not seen.
    return !laenger;
}

} // namespace

std::string_view wortFuer(Ausgang ausgang)
{
    switch (ausgang) {
    case Ausgang::Gewonnen: return "gewonnen";
    case Ausgang::Verloren: return "verloren";
    case Ausgang::Abgebrochen: return "abgebrochen";
    }
    assert(false);
    return "";
}

void Flug::fuegeTaktHinzu(const skript::Tasten& tasten)
{
    // Equal ticks in a row share one step: keys A, A, B become {A, 2}, {B, 1}. A new step starts
    // at 0 because the increment below counts its first tick too.
    if (schritte.empty() || schritte.back().tasten != tasten)
        schritte.push_back({tasten, 0});
    ++schritte.back().takte;
}

std::int64_t Flug::takte() const
{
    std::int64_t summe = 0;
    for (const skript::Tastenschritt& s : schritte)
        summe += s.takte;
    return summe;
}

std::string alsKommentar(std::string_view text)
{
    std::string ergebnis(text);
    // Works byte by byte. A newline in the name would otherwise end the comment and turn the rest
    // into a script line. The cast keeps the UTF-8 bytes from 0x80 up, which would be negative
    // where char is signed.
    for (char& c : ergebnis)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return ergebnis;
}

std::string skriptText(const Flug& flug)
{
    assert(skript::istLadepfad(flug.levelPfad));
    const Kopf& k = flug.kopf;
    std::string text = std::string(FlugKennung) + "\n";
    const auto zeile = [&](std::string_view schluessel, const std::string& wert) {
        text += "# " + std::string(schluessel) + ": " + wert + "\n";
    };
    zeile(Level, alsKommentar(k.level));
    // Without a hash the line is left out, and leseKopf then leaves sha256 empty, so the header
    // reads back the same.
    if (!k.sha256.empty())
        zeile(Sha, k.sha256);
    zeile(Datum, k.datum);
    zeile(Ausgangwort, std::string(wortFuer(k.ergebnis.ausgang)));
    zeile(Geld, std::to_string(k.ergebnis.geld));
    zeile(Takte, std::to_string(k.ergebnis.takte));
    zeile(Geprueft, k.geprueft ? "ja" : "nein");
    text += skript::flugZeilen(flug.levelPfad, flug.schritte);
    // A won or lost game ends by its own ticks; only one broken off needs the command.
    if (k.ergebnis.ausgang == Ausgang::Abgebrochen)
        text += "abort\n";
    return text;
}

std::optional<Kopf> leseKopf(std::string_view text)
{
    // The first line must be exactly FlugKennung: one that goes on with further characters is
    // refused. '\r' is let through for files with CRLF line ends.
    if (!text.starts_with(FlugKennung) ||
        (text.size() > FlugKennung.size() && text[FlugKennung.size()] != '\n' && text[FlugKennung.size()] != '\r'))
        return std::nullopt;
    Kopf kopf;
    // The default result is already Abgebrochen, so a missing line can't be told from the value
    // itself. The date needs no flag, as a date that was read is never empty.
    bool hatAusgang = false;
    // Unknown keys and unreadable values fall through and leave the field as it was. If a key is
    // repeated, the last readable value counts; for Geprueft, any value but "ja" means false.
    const bool endet = fuerKopfzeilen(text, [&](std::string_view schluessel, std::string_view wert) {
        if (schluessel == Level)
            kopf.level = std::string(wert);
        else if (schluessel == Sha && istSha(wert))
            kopf.sha256 = std::string(wert);
        else if (schluessel == Datum && istDatum(wert))
            kopf.datum = std::string(wert);
        else if (schluessel == Ausgangwort && ausgangAus(wert)) {
            kopf.ergebnis.ausgang = *ausgangAus(wert);
            hatAusgang = true;
        } else if (schluessel == Geld && zahlAus<std::int32_t>(wert))
            kopf.ergebnis.geld = *zahlAus<std::int32_t>(wert);
        else if (schluessel == Takte && zahlAus<std::int64_t>(wert) && *zahlAus<std::int64_t>(wert) >= 0)
            kopf.ergebnis.takte = *zahlAus<std::int64_t>(wert);
        else if (schluessel == Geprueft)
            kopf.geprueft = wert == "ja";
    });
    if (!endet || kopf.datum.empty() || !hatAusgang)
        return std::nullopt;
    return kopf;
}

// Does not ask for FlugKennung, unlike leseKopf, so scripts written by hand can name their level's
// hash too.
std::optional<std::string> leseLevelSha(std::string_view text)
{
    std::optional<std::string> sha;
    const bool endet = fuerKopfzeilen(text, [&](std::string_view schluessel, std::string_view wert) {
        if (schluessel == Sha && istSha(wert))
            sha = std::string(wert);
    });
    // A hash found in a header that runs past the limit is dropped, as leseKopf would refuse that
    // header as well.
    return endet ? sha : std::nullopt;
}

} // namespace quorvel::rekorde
