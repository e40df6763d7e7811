// Reading a profile ("INI") text line by line.
#include "profil.h"

namespace quorvel {
namespace {

// Cuts a profile text into lines and reports what they say to a ProfilEmpfaenger. leseProfil
// announces each line through zeile, then leseZeile calls abschnitt, eintrag or nothing. The
// inAbschnitt flag lives in leseProfil and carries over from line to line.
char klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string_view wertAus(std::string_view roh)
{
    std::string_view wert = trimmeProfil(roh);
    // The size check keeps a lone quote from counting as its own partner.
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front())
        wert = wert.substr(1, wert.size() - 2);
    // The limit applies after the quotes are gone, so they don't use up any of it.
    return wert.substr(0, MaxWertLaenge);
}

void leseZeile(std::string_view zeile, bool& inAbschnitt, ProfilEmpfaenger& empfaenger)
{
    const std::string_view inhalt = trimmeProfil(zeile);
    if (inhalt.empty() || inhalt.front() == ';')
        return;
    if (inhalt.front() == '[') {
        const std::string_view rest = inhalt.substr(1);
        const std::size_t ende = rest.find(']');
        // Without a ']' ende is npos and the rest of the line is the name: "[Level" opens Level.
        // Text after ']' is ignored.
        empfaenger.abschnitt(trimmeProfil(rest.substr(0, ende)));
        inAbschnitt = true;
        return;
    }
    if (!inAbschnitt)
        return;
    // A line without "=" names a key that is present and has no value.
    const std::size_t gleich = inhalt.find('=');
    // Without '=' this takes the whole line; "=5" gives an empty key and is dropped.
    const std::string_view schluessel = trimmeProfil(inhalt.substr(0, gleich));
    if (schluessel.empty())
        return;
    empfaenger.eintrag(schluessel, gleich == std::string_view::npos ? std::string_view() : wertAus(inhalt.substr(gleich + 1)));
}

} // namespace

std::string_view trimmeProfil(std::string_view s)
{
    while (!s.empty() && istProfilLeer(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && istProfilLeer(s.back()))
        s.remove_suffix(1);
    return s;
}

bool gleichOhneFall(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i]))
            return false;
    return true;
}

void leseProfil(std::string_view text, ProfilEmpfaenger& empfaenger)
{
    bool inAbschnitt = false;
    for (std::size_t nummer = 0; !text.empty(); ++nummer) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        // A last line without LF takes all that is left, which ends the loop.
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        empfaenger.zeile(nummer);
        leseZeile(zeile, inAbschnitt, empfaenger);
    }
}

} // namespace quorvel
