// Reading a level description, line by line, with checks that the level can be flown.
#include "beschreibung.h"

#include "skript/zeilentext.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

namespace quorvel::levelbau {
namespace {

// Reads a level description into a Beschreibung and refuses it at the first error. zerlege cuts
// the text into numbered lines of words, lies stores one line at a time through a Leser that
// checks counts and ranges, and pruefe then looks at the level as a whole. lesePilotAngaben uses
// the same line splitting but takes just the pilot's lines and skips pruefe. These two numbers are
// the default range of Leser::zahl.
constexpr int MinKoordinate = -1000, MaxKoordinate = 2000;

// The views point into the text given to zerlege, so that text must outlive the lines.
struct Zeile {
    std::string_view wort;               // the keyword
    std::vector<std::string_view> werte; // the words after it
    std::string_view rest;               // everything after the keyword, trimmed
    int nummer = 0;
};

// Splits the text into lines without comments (";" to the end of the line) and blank lines.
std::vector<Zeile> zerlege(std::string_view text)
{
    std::vector<Zeile> zeilen;
    int nummer = 0;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the file, starting at 1.
        ++nummer;
        // Quotes don't protect a ';': a text value ends at the first one too.
        if (const std::size_t kommentar = zeile.find(';'); kommentar != std::string_view::npos)
            zeile = zeile.substr(0, kommentar);
        zeile = trimmeZeile(zeile);
        if (zeile.empty())
            continue;
        Zeile z;
        z.nummer = nummer;
        z.werte = zeilenWoerter(zeile);
        z.wort = z.werte.front();
        z.werte.erase(z.werte.begin());
        // The trimmed line begins with the keyword, so cutting off its length leaves the rest.
        // Unlike werte, rest keeps the spacing between words, which the text fields need.
        z.rest = trimmeZeile(zeile.substr(z.wort.size()));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

// Holds references only: the source name and the line must both outlive it.
class Leser {
public:
    Leser(const std::string& quelle, const Zeile& zeile) : quelle_(quelle), zeile_(zeile) {}

    [[noreturn]] void fehler(const std::string& text) const
    {
        throw Beschreibungsfehler(quelle_ + ":" + std::to_string(zeile_.nummer) + ": " + text);
    }

    // An upper limit above 100 is worded as open: (3, 1000) gives "takes 3 or more values", (4, 5)
    // gives "takes 4 to 5 values".
    void anzahl(std::size_t mindestens, std::size_t hoechstens) const
    {
        const std::size_t n = zeile_.werte.size();
        if (n < mindestens || n > hoechstens) {
            std::ostringstream text;
            text << "'" << zeile_.wort << "' takes " << mindestens;
            if (hoechstens != mindestens)
                text << (hoechstens > 100 ? " or more" : " to " + std::to_string(hoechstens));
            text << " values, not " << n;
            fehler(text.str());
        }
    }

    // Call anzahl first: a missing word makes at() throw std::out_of_range, which carries no
    // source or line number.
    int zahl(std::size_t i, int von = MinKoordinate, int bis = MaxKoordinate) const
    {
        const std::string_view w = zeile_.werte.at(i);
        int wert = 0;
        // from_chars accepts no leading '+', so it is stepped over: "+12" gives 12. It stays in
        // place before a '-' or when alone, so "+-5" and "+" are refused.
        const char* anfang = w.data() + (w.size() > 1 && w[0] == '+' && w[1] != '-' ? 1 : 0);
        const auto [ende, ec] = std::from_chars(anfang, w.data() + w.size(), wert);
        // The whole word must be used up, so "12a" fails. A number too large for int also ends
        // here, not at the range check below.
        if (ec != std::errc{} || ende != w.data() + w.size() || anfang == ende)
            fehler("'" + std::string(w) + "' is not a whole number");
        if (wert < von || wert > bis)
            fehler(std::string(w) + " is outside " + std::to_string(von) + " .. " + std::to_string(bis));
        return wert;
    }

    Farbe farbe(std::size_t i) const
    {
        const std::string_view w = zeile_.werte.at(i);
        unsigned wert = 0;
        const bool form = w.size() == 7 && w.front() == '#';
        const auto [ende, ec] = form ? std::from_chars(w.data() + 1, w.data() + 7, wert, 16)
                                     : std::from_chars_result{w.data(), std::errc::invalid_argument};
        // from_chars stops at the first character that isn't a hex digit, so "#12g456" is caught
        // by the check on ende.
        if (!form || ec != std::errc{} || ende != w.data() + 7)
            fehler("'" + std::string(w) + "' is not a colour #rrggbb");
        // Channels stay on the scale 0 to 255: "#ff8000" gives 255, 128, 0.
        return {static_cast<float>(wert >> 16), static_cast<float>((wert >> 8) & 0xFF), static_cast<float>(wert & 0xFF)};
    }

    const Zeile& zeile() const { return zeile_; }

private:
    const std::string& quelle_;
    const Zeile& zeile_;
};

// Built on the first call and then shared. The keys view string literals, which live as long as
// the program.
const std::map<std::string_view, Art>& formArten()
{
    static const std::map<std::string_view, Art> arten{
        {"fels", Art::Fels}, {"boden", Art::Boden}, {"sims", Art::Sims},
        {"decke", Art::Decke}, {"haus", Art::Haus}, {"saeule", Art::Saeule},
        {"rohr", Art::Rohr}, {"balken", Art::Balken}, {"container", Art::Container}, {"ziegel", Art::Ziegel},
        {"metall", Art::Metall}};
    return arten;
}

// The words whose value is the rest of the line: the level's texts.
constexpr std::size_t MaxTextLaenge = 500;
// Returns a pointer into b for lies to write through, or nullptr when the word isn't a text field,
// which sends lies on to its other words.
std::string* textFeld(Beschreibung& b, std::string_view wort)
{
    if (wort == "name")
        return &b.name;
    if (wort == "beschreibung")
        return &b.beschreibung;
    if (wort == "kapitel")
        return &b.kapitel;
    if (wort == "autor")
        return &b.autor;
    if (wort == "name_en")
        return &b.nameEn;
    if (wort == "beschreibung_en")
        return &b.beschreibungEn;
    if (wort == "kapitel_en")
        return &b.kapitelEn;
    return nullptr;
}

Weg leseWeg(const Leser& l)
{
    l.anzahl(3, 1000);
    // One pad number plus pairs makes an odd count: "weg 4 100 200 150 220" has five values and
    // gives pad 4 two points.
    if (l.zeile().werte.size() % 2 != 1)
        l.fehler("'weg' takes a pad number and pairs of x y");
    Weg weg;
    weg.pad = l.zahl(0, 2, 9);
    for (std::size_t i = 1; i + 1 < l.zeile().werte.size(); i += 2)
        weg.punkte.push_back({l.zahl(i), l.zahl(i + 1)});
    return weg;
}

// Repeated words differ: shapes, "huegel" and "weg" add to their lists, a second "pad" with the
// same number is an error, and for the other words the later line replaces the earlier.
void lies(Beschreibung& b, const Leser& l)
{
    const Zeile& z = l.zeile();
    const std::string_view w = z.wort;
    if (const auto art = formArten().find(w); art != formArten().end()) {
        l.anzahl(4, 5);
        Form f;
        f.art = art->second;
        f.rechteck = {l.zahl(0), l.zahl(1), l.zahl(2), l.zahl(3)};
        // Equal edges are refused too, so a shape always has some width and height.
        if (f.rechteck.right <= f.rechteck.left || f.rechteck.bottom <= f.rechteck.top)
            l.fehler("a shape needs Right > Left and Bottom > Top");
        if (z.werte.size() == 5)
            f.farbe = l.farbe(4);
        // Kept because pruefe runs when the lines are gone and still has to name this one.
        f.zeile = z.nummer;
        b.formen.push_back(f);
    } else if (std::string* const text = textFeld(b, w)) {
        std::string_view wert = z.rest;
        if (wert.size() >= 2 && wert.front() == '"' && wert.back() == '"')
            wert = wert.substr(1, wert.size() - 2);
        if (wert.empty())
            l.fehler("'" + std::string(w) + "' needs a text");
        if (wert.size() > MaxTextLaenge)
            l.fehler("'" + std::string(w) + "' is longer than " + std::to_string(MaxTextLaenge) + " bytes");
        *text = wert;
    } else if (w == "bild") {
        l.anzahl(1, 1);
        if (z.werte[0] != "jpg" && z.werte[0] != "bmp")
            l.fehler("'bild' is jpg or bmp");
        b.bildtyp = z.werte[0];
    } else if (w == "qualitaet") {
        l.anzahl(1, 1);
        b.qualitaet = l.zahl(0, 50, 100);
    } else if (w == "samen") {
        l.anzahl(1, 1);
        // The upper limit fits in int and there are no negatives, so the cast keeps the value.
        b.samen = static_cast<std::uint32_t>(l.zahl(0, 0, 1000000000));
    } else if (w == "thema") {
        l.anzahl(1, 1);
        if (!themaNamens(z.werte[0]))
            l.fehler("unknown theme '" + std::string(z.werte[0]) + "'");
        b.thema = z.werte[0];
    } else if (w == "himmel") {
        l.anzahl(2, 2);
        b.himmelOben = l.farbe(0);
        b.himmelUnten = l.farbe(1);
    } else if (w == "sonne" || w == "mond") {
        l.anzahl(4, 4);
        // Both words fill the same field, so a later "mond" replaces an earlier "sonne".
        b.gestirn = Gestirn{l.zahl(0), l.zahl(1), l.zahl(2, 1, 200), l.farbe(3)};
    } else if (w == "sterne") {
        l.anzahl(1, 1);
        b.sterne = l.zahl(0, 0, 2000);
    } else if (w == "wolken") {
        l.anzahl(1, 1);
        b.wolken = l.zahl(0, 0, 50);
    } else if (w == "huegel") {
        l.anzahl(3, 3);
        b.huegel.push_back({l.farbe(0), l.zahl(1), l.zahl(2, 0, 500)});
    } else if (w == "wand") {
        l.anzahl(1, 1);
        b.wand = l.farbe(0);
    } else if (w == "glimmer") {
        l.anzahl(1, 1);
        b.glimmer = l.zahl(0, 0, 2000);
    } else if (w == "pad") {
        l.anzahl(3, 3);
        const int n = l.zahl(0, 2, 9);
        // Pad 2 sits in slot 0 and pad 9 in slot 7. The optional shows whether the pad was given
        // before.
        if (b.pads[n - 2])
            l.fehler("pad " + std::to_string(n) + " is given twice");
        b.pads[n - 2] = Punkt{l.zahl(1), l.zahl(2)};
    } else if (w == "weg") {
        b.wege.push_back(leseWeg(l));
    } else if (w == "reise") {
        l.anzahl(1, 1);
        b.reise = l.zahl(0, 0, 480);
    } else {
        l.fehler("unknown word '" + std::string(w) + "'");
    }
}

std::string text(const Rechteck& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", "
        + std::to_string(r.bottom) + ")";
}

// The level must be flyable: a free start, and pads that can be landed on from above.
void pruefe(const Beschreibung& b, const std::string& quelle)
{
    if (b.name.empty())
        throw Beschreibungsfehler(quelle + ": the level has no 'name'");
    const Rechteck start = rechteckAus(TaxiStart, TaxiBreite, TaxiHoehe);
    for (const Form& f : b.formen)
        if (Ueberlappen(f.rechteck, start))
            throw Beschreibungsfehler(quelle + ":" + std::to_string(f.zeile) + ": the shape covers the taxi's start "
                                      + text(start));
    for (int n = 2; n <= 9; ++n) {
        const std::optional<Punkt>& pad = b.pads[n - 2];
        // levelText dereferences all eight pads without a check and relies on this one.
        if (!pad)
            throw Beschreibungsfehler(quelle + ": pad " + std::to_string(n) + " is missing");
        // The pad itself, and room for a taxi sinking onto its middle.
        const Rechteck padRechteck = rechteckAus(*pad, PadBreite, PadHoehe);
        const Rechteck anflug = landeRaum(*pad);
        // Each shape is held against each pad; the first that blocks one ends the reading, named
        // by its own line.
        for (const Form& f : b.formen) {
            if (Ueberlappen(f.rechteck, padRechteck) || Ueberlappen(f.rechteck, anflug))
                throw Beschreibungsfehler(quelle + ":" + std::to_string(f.zeile) + ": the shape " + text(f.rechteck)
                                          + " blocks the landing on pad " + std::to_string(n));
        }
    }
}

} // namespace

Beschreibung leseBeschreibung(std::string_view text, const std::string& quelle)
{
    Beschreibung b;
    for (const Zeile& z : zerlege(text))
        lies(b, Leser(quelle, z));
    // Has to wait for the last line, since shapes and pads may come in any order.
    pruefe(b, quelle);
    return b;
}

std::map<int, std::vector<Punkt>> leseWegpunkte(const std::string& pfad)
{
    std::map<int, std::vector<Punkt>> wege;
    // Several "weg" lines for one pad are joined: "weg 4 10 20" and later "weg 4 30 40" give pad 4
    // the points (10, 20) and (30, 40). The file's text is gone once the loop starts, which does
    // no harm because a Weg holds numbers and no views.
    for (const Weg& weg : lesePilotAngaben(leseBeschreibungsdatei(pfad), pfad).wege)
        wege[weg.pad].insert(wege[weg.pad].end(), weg.punkte.begin(), weg.punkte.end());
    return wege;
}

// Unknown words and missing pads raise no error here, so a description that leseBeschreibung
// refuses can still give its waypoints. The "weg" and "reise" lines are checked as strictly as in
// lies, and the last "reise" counts.
PilotAngaben lesePilotAngaben(std::string_view text, const std::string& quelle)
{
    PilotAngaben angaben;
    for (const Zeile& z : zerlege(text)) {
        const Leser l(quelle, z);
        if (z.wort == "weg") {
            angaben.wege.push_back(leseWeg(l));
        } else if (z.wort == "reise") {
            l.anzahl(1, 1);
            angaben.reise = l.zahl(0, 0, 480);
        }
    }
    return angaben;
}

std::string_view artName(Art art)
{
    switch (art) {
    case Art::Fels: return "Fels";
    case Art::Boden: return "Boden";
    case Art::Sims: return "Sims";
    case Art::Decke: return "Decke";
    case Art::Haus: return "Haus";
    case Art::Saeule: return "Saeule";
    case Art::Rohr: return "Rohr";
    case Art::Balken: return "Balken";
    case Art::Container: return "Container";
    case Art::Ziegel: return "Ziegel";
    case Art::Metall: return "Metall";
    }
    // Reached only by a value that no case names, since each case returns.
    return "Form";
}

std::string leseBeschreibungsdatei(const std::string& pfad)
{
    // Binary mode hands over the bytes as they stand, without line-end translation.
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei)
        throw std::runtime_error("cannot read " + pfad);
    std::ostringstream inhalt;
    // An empty file sets the failbit of inhalt, which doesn't matter here: str() then returns an
    // empty string.
    inhalt << datei.rdbuf();
    return inhalt.str();
}

} // namespace quorvel::levelbau
