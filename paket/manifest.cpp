// The manifest of a level pack, paket.ini: format, folder name, name and author, and the level files in order.
#include "paket.h"

#include "level/profil.h"

#include <charconv>
#include <map>
#include <optional>
#include <set>

namespace quorvel::paket {
namespace {

// A text as a profile value that reads back the same: control characters become blanks, blanks at
// the ends go (the reader trims them), and one pair of quotes protects a text that starts and
// ends with the same quote.
std::string profilWert(std::string_view text)
{
    // The text is cut to 200 bytes first, so the trimming and the quotes below work on the
    // shortened value.
    std::string wert;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be blanked
    // as control characters, which would destroy UTF-8 umlauts.
    for (const char c : text.substr(0, 200))
        wert += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    const std::string_view getrimmt = trimmeProfil(wert);
    wert = getrimmt;
    // Two bytes are needed so that a lone quote does not count as both ends. A text 'Oase' with
    // its single quotes is written as "'Oase'", while 'Oase without a closing quote goes out bare.
    const bool inAnfuehrung = wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front();
    return inAnfuehrung ? '"' + wert + '"' : wert;
}

// The first value of each key in the first section of each name, names without regard to case.
class Sammler final : public ProfilEmpfaenger {
public:
    void abschnitt(std::string_view name) override
    {
        std::string klein = kleinGeschrieben(name);
        // Only the first section of a name inserts into gesehen_; a repeated one sets aktuell_ to
        // null, so its entries are dropped until a new name comes. The pointer stays good while
        // later sections are added, because a std::map does not move its elements.
        aktuell_ = gesehen_.insert(klein).second ? &werte_[klein] : nullptr;
    }
    void eintrag(std::string_view schluessel, std::string_view wert) override
    {
        // Entries before the first section are dropped too, as aktuell_ starts as null. emplace
        // leaves a key that is there already alone, which is what makes the first value win.
        if (aktuell_)
            aktuell_->emplace(kleinGeschrieben(schluessel), std::string(wert));
    }
    // Both names must be given in lower case, since the stored ones are and nothing is converted
    // here. The result points into werte_, so it must not outlive the Sammler; null means that the
    // section or the key is missing.
    const std::string* wert(std::string_view abschnitt, std::string_view schluessel) const
    {
        const auto a = werte_.find(std::string(abschnitt));
        if (a == werte_.end())
            return nullptr;
        const auto s = a->second.find(std::string(schluessel));
        return s == a->second.end() ? nullptr : &s->second;
    }

private:
    static std::string kleinGeschrieben(std::string_view s)
    {
        std::string klein(s);
        // Only ASCII letters change, whatever the locale; the bytes of an umlaut stay as they are.
        for (char& c : klein)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return klein;
    }
    std::map<std::string, std::map<std::string, std::string>> werte_;
    std::set<std::string> gesehen_;
    std::map<std::string, std::string>* aktuell_ = nullptr;
};

// Takes the result of Sammler::wert directly, null included. The whole text must be the number:
// "12a" stops before the a and fails, as do a leading blank or plus and a value too large for int.
// A minus is accepted, so callers check the range themselves.
std::optional<int> zahl(const std::string* text)
{
    int wert = 0;
    if (!text || text->empty())
        return std::nullopt;
    const auto [ende, ec] = std::from_chars(text->data(), text->data() + text->size(), wert);
    if (ec != std::errc{} || ende != text->data() + text->size())
        return std::nullopt;
    return wert;
}

// At least four bytes are asked for, so ".qv" with nothing before it is no level file. Upper and
// lower case both pass.
bool endetAufQv(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string_view endung = name.substr(name.size() - 3);
    return endung[0] == '.' && (endung[1] == 'q' || endung[1] == 'Q') && (endung[2] == 'v' || endung[2] == 'V');
}

Paketfehler fehler(std::string text) { return {Paketfehler::Art::Manifest, std::move(text)}; }

} // namespace

// Writes without checking. Only the shown names pass through profilWert; Kennung and file names go
// out as they are. Empty names leave their line out and read back as empty. Sections count from 1
// without gaps, because leseManifest looks for exactly Level1 to LevelN with N from Anzahl.
std::string manifestText(const Manifest& m)
{
    std::string t = "; Quorvel-Levelpaket\n[Paket]\n";
    t += "Format=" + std::to_string(m.format) + "\n";
    t += "Kennung=" + m.kennung + "\n";
    if (!m.name.empty())
        t += "Name=" + profilWert(m.name) + "\n";
    if (!m.autor.empty())
        t += "Autor=" + profilWert(m.autor) + "\n";
    t += "Anzahl=" + std::to_string(m.level.size()) + "\n";
    for (std::size_t i = 0; i < m.level.size(); ++i) {
        t += "\n[Level" + std::to_string(i + 1) + "]\nDatei=" + m.level[i].datei + "\n";
        if (!m.level[i].name.empty())
            t += "Name=" + profilWert(m.level[i].name) + "\n";
    }
    return t;
}

std::variant<Manifest, Paketfehler> leseManifest(std::string_view text, const Grenzen& grenzen)
{
    Sammler s;
    leseProfil(text, s);
    Manifest m;
    const std::optional<int> format = zahl(s.wert("paket", "format"));
    if (!format || *format < 1)
        return fehler("no [Paket] Format=1");
    // Decided before the other keys are looked at, so a pack of a later layout is reported as such
    // even when the rest would not fit this one.
    if (*format > Formatversion)
        return Paketfehler{Paketfehler::Art::NeueresFormat, std::to_string(*format)};
    m.format = *format;
    const std::string* kennung = s.wert("paket", "kennung");
    if (!kennung || !istKennung(*kennung))
        return fehler("Kennung must be 1 to 64 letters, digits, '.', '_' or '-', not starting with '.'");
    m.kennung = *kennung;
    if (const std::string* name = s.wert("paket", "name"))
        m.name = *name;
    if (const std::string* autor = s.wert("paket", "autor"))
        m.autor = *autor;
    const std::optional<int> anzahl = zahl(s.wert("paket", "anzahl"));
    // The count is bounded before the loop runs: with the default limits 50 is accepted and 51
    // refused. Sections numbered beyond Anzahl are not looked at.
    if (!anzahl || *anzahl < 1 || static_cast<std::size_t>(*anzahl) > grenzen.level)
        return fehler("Anzahl must be a number of levels from 1 to " + std::to_string(grenzen.level));
    for (int i = 1; i <= *anzahl; ++i) {
        const std::string abschnitt = "level" + std::to_string(i);
        const std::string* datei = s.wert(abschnitt, "datei");
        if (!datei || !istEintragsname(*datei) || !endetAufQv(*datei))
            return fehler("[Level" + std::to_string(i) + "] needs Datei=NAME.qv");
        // Names are compared byte for byte, so A.qv and a.qv count as two files. The order of
        // m.level follows the section numbers, not where the sections stand in the text.
        for (const Paketlevel& l : m.level)
            if (l.datei == *datei)
                return fehler("level file '" + *datei + "' is named twice");
        const std::string* name = s.wert(abschnitt, "name");
        m.level.push_back({*datei, name ? *name : std::string()});
    }
    return m;
}

} // namespace quorvel::paket
