// The replay script's format: the keys, a line read into a command, the lines of a flight written.
#include "skript.h"

#include "zeilentext.h"

#include <cassert>
#include <charconv>

namespace quorvel::skript {
namespace {

// Turns the text of a replay script into commands, and flights back into script text.
// leseSkriptzeile takes one line of bounded length from a stream; leseZeile answers a line's text
// with an empty line, a command or an error message. Tick lines go on through leseTick and
// leseTasten, other words are looked up in Befehlstabelle. In the other direction flugZeilen
// writes a flight, with tastenWort spelling the keys in a form that leseTasten reads back.
std::string zitiert(std::string_view s) { return "'" + std::string(s) + "'"; }

// "LU" sets links and hoch, in whatever order the letters stand. "-" is the written form of no
// keys.
std::optional<Tasten> leseTasten(std::string_view text)
{
    Tasten tasten;
    if (text == "-")
        return tasten;
    for (const char c : text) {
        bool* taste = c == 'L' ? &tasten.links : c == 'R' ? &tasten.rechts : c == 'U' ? &tasten.hoch : nullptr;
        // A key named twice is refused like an unknown letter, so "LL" gives no keys at all rather
        // than L.
        if (!taste || *taste)
            return std::nullopt;
        *taste = true;
    }
    return tasten;
}

bool istZahl(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }

Skriptzeile leseTick(const std::vector<std::string_view>& w)
{
    Skriptbefehl befehl;
    std::size_t i = 1;
    // Decides whether the word is meant as a count. A lone "-" is left for the keys, while "-5"
    // and "+5" come in here so that the error speaks of the count.
    if (i < w.size() && (istZahl(w[i]) || w[i].starts_with('+') || (w[i].starts_with('-') && w[i].size() > 1))) {
        std::int64_t n = 0;
        const auto [ende, fehler] = std::from_chars(w[i].data(), w[i].data() + w[i].size(), n);
        // from_chars takes no leading plus and may stop early, so both its error and its end are
        // checked; a number too big for 64 bits comes back as an error too.
        if (fehler != std::errc{} || ende != w[i].data() + w[i].size() || n < 1 || n > 2147483647)
            return "tick count must be a whole number from 1 to 2147483647, not " + zitiert(w[i]);
        befehl.perioden = n;
        ++i;
    }
    // Without a count the keys may come first: "tick L" is one period with L held, and "tick"
    // alone one period with none.
    if (i < w.size()) {
        const std::optional<Tasten> tasten = leseTasten(w[i]);
        if (!tasten)
            return "unknown keys " + zitiert(w[i]) + " (use any of L, R, U, or - for none)";
        befehl.tasten = *tasten;
        ++i;
    }
    if (i < w.size())
        return "unexpected " + zitiert(w[i]) + " after 'tick' (usage: tick [N] [KEYS])";
    return befehl;
}

} // namespace

bool Tasten::an(Pfeil pfeil) const
{
    switch (pfeil) {
    case Pfeil::Links: return links;
    case Pfeil::Rechts: return rechts;
    case Pfeil::Hoch: return hoch;
    }
    assert(false);
    return false;
}

void Tasten::setze(Pfeil pfeil, bool an)
{
    switch (pfeil) {
    case Pfeil::Links: links = an; return;
    case Pfeil::Rechts: rechts = an; return;
    case Pfeil::Hoch: hoch = an; return;
    }
    assert(false);
}

std::string_view wort(const Skriptbefehl& befehl)
{
    return befehl.menue ? zeileVon(*befehl.menue).skriptwort : "tick";
}

Skriptzeile leseZeile(std::string_view text)
{
    const std::vector<std::string_view> w = zeilenWoerter(text);
    if (w.empty() || w.front().starts_with('#'))
        return Leerzeile{};
    if (w.front() == "tick")
        return leseTick(w);
    for (const Befehlszeile& zeile : Befehlstabelle) {
        // A table row without a script word can't be reached from a script.
        if (zeile.skriptwort.empty() || w.front() != zeile.skriptwort)
            continue;
        Skriptbefehl befehl;
        befehl.menue = zeile.befehl;
        if (zeile.befehl == Befehl::Levelladen) {
            // The rest of the line is the path, so that names with blanks work.
            const std::string_view rest = trimmeZeile(trimmeZeile(text).substr(zeile.skriptwort.size()));
            // "load" without a path leaves pfad empty, which stands for a cancelled dialog and is
            // no error.
            if (!rest.empty())
                befehl.pfad = std::string(rest);
        } else if (w.size() > 1) {
            return zitiert(zeile.skriptwort) + " takes no argument, got " + zitiert(w[1]);
        }
        return befehl;
    }
    return "unknown command " + zitiert(w.front());
}

std::string tastenWort(const Tasten& tasten)
{
    const std::string wort = std::string(tasten.links ? "L" : "") + (tasten.rechts ? "R" : "") + (tasten.hoch ? "U" : "");
    return wort.empty() ? "-" : wort;
}

Zeilenstand leseSkriptzeile(std::istream& ein, std::string& zeile)
{
    // One byte more than the longest line, for the null that getline puts behind the text.
    zeile.resize(MaxZeilenLaenge + 1);
    // getline stores at most MaxZeilenLaenge bytes; it fails without reaching the end of the
    // stream only when the line goes on beyond them.
    ein.getline(zeile.data(), static_cast<std::streamsize>(zeile.size()));
    const auto gelesen = static_cast<std::size_t>(ein.gcount());
    if (ein.fail() && !ein.eof() && !ein.bad() && gelesen == MaxZeilenLaenge) {
        zeile.clear();
        return Zeilenstand::ZuLang;
    }
    // An empty line is not the end: its line break makes gcount 1. At the end of the stream
    // nothing is read and getline fails.
    if (ein.bad() || (gelesen == 0 && ein.fail())) {
        zeile.clear();
        return Zeilenstand::Ende;
    }
    // gcount counts the line break when there was one.
    zeile.resize(ein.eof() ? gelesen : gelesen - 1);
    return Zeilenstand::Zeile;
}

bool istLadepfad(std::string_view pfad)
{
    return !pfad.empty() && pfad.find_first_of("\n\r") == std::string_view::npos && !istZeilenLeer(pfad.front()) &&
           !istZeilenLeer(pfad.back());
}

std::string flugZeilen(std::string_view level, const std::vector<Tastenschritt>& schritte)
{
    std::string text = std::string(zeileVon(Befehl::Levelladen).skriptwort) + " " + std::string(level) + "\n" +
                       std::string(zeileVon(Befehl::Spielstarten).skriptwort) + "\n";
    // A step of 30 ticks with links and hoch becomes "tick 30 LU"; without keys it is "tick 30 -".
    for (const Tastenschritt& s : schritte)
        text += "tick " + std::to_string(s.takte) + " " + tastenWort(s.tasten) + "\n";
    return text;
}

} // namespace quorvel::skript
