// A level file as the editor holds it: its bytes as lines, the game's values and the lines they stand on.
#include "leveldokument.h"

#include "level/levelinfo.h"
#include "level/profil.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace quorvel::editor {
namespace {

// The index is the numeric value of a Seite, so the letters must stand in the order of that enum.
constexpr std::array<char, 4> SeitenBuchstabe{'l', 't', 'r', 'b'};
// New corner lines come out in this order, since each is put after the section's last entry.
constexpr std::array<Seite, 4> AlleSeiten{Seite::Left, Seite::Top, Seite::Right, Seite::Bottom};

std::int32_t seitenWert(const Rechteck& r, Seite s)
{
    switch (s) {
    case Seite::Left: return r.left;
    case Seite::Top: return r.top;
    case Seite::Right: return r.right;
    case Seite::Bottom: return r.bottom;
    }
    assert(false);
    return 0;
}

// Finds the places by the same rules by which the game's level reader picks its values:
// the first section of a name counts, in it the first line of a key.
class OrtEmpfaenger final : public ProfilEmpfaenger {
public:
    // Has to come before the section or entry of the same line, as both take zeile_ as their
    // place.
    void zeile(std::size_t nummer) override { zeile_ = nummer; }

    void abschnitt(std::string_view name) override
    {
        // Forgetting the section first makes the entries of an unknown or repeated section drop
        // out at the check in eintrag.
        aktuell_ = nullptr;
        art_ = Art::Keiner;
        if (const auto n = padNummer(name)) {
            // The array starts at pad 2: [2] gives 0, [9] gives 7.
            pad_ = *n - 2;
            beginne(orte.padAbschnitt[static_cast<std::size_t>(pad_)], Art::Pad);
        } else if (gleichOhneFall(name, "Level")) {
            beginne(orte.levelAbschnitt, Art::Level);
        } else if (gleichOhneFall(name, "Kollision")) {
            beginne(orte.kollisionAbschnitt, Art::Kollision);
        } else if (gleichOhneFall(name, "Info")) {
            beginne(orte.infoAbschnitt, Art::Info);
        }
    }

    void eintrag(std::string_view schluessel, std::string_view) override
    {
        if (!aktuell_)
            return;
        // Moves on for unknown keys too, so that a line added later stands after every entry
        // already in the section.
        aktuell_->letzte = zeile_;
        const auto p = static_cast<std::size_t>(pad_);
        switch (art_) {
        case Art::Keiner:
            return;
        case Art::Pad:
            if (gleichOhneFall(schluessel, "Left"))
                merke(orte.padLeft[p]);
            else if (gleichOhneFall(schluessel, "top"))
                merke(orte.padTop[p]);
            return;
        case Art::Level:
            if (gleichOhneFall(schluessel, "Bitmap"))
                merke(orte.bitmap);
            return;
        case Art::Info:
            if (gleichOhneFall(schluessel, "Name"))
                merke(orte.infoName);
            return;
        case Art::Kollision:
            if (gleichOhneFall(schluessel, "Anzahl")) {
                merke(orte.anzahl);
            } else if (const auto k = leseHindernisSchluessel(schluessel)) {
                // try_emplace keeps the first line of a corner, the one that counts. The list
                // below takes duplicates as well, because loescheHindernis must remove them all: a
                // left-over second line would otherwise begin to count.
                orte.ecke.try_emplace({k->index, k->seite}, zeile_);
                orte.eckzeilen[k->index].push_back(zeile_);
            }
            return;
        }
    }

    Fundorte orte;

private:
    enum class Art { Keiner, Pad, Level, Kollision, Info };

    void beginne(std::optional<Abschnittsort>& ort, Art art)
    {
        if (ort)
            return; // a section that stands twice: the second is not read
        ort = Abschnittsort{zeile_, zeile_};
        // Points into orte, which therefore must stay where it is until the reading is over;
        // findeOrte moves it out only afterwards.
        aktuell_ = &*ort;
        art_ = art;
    }

    void merke(std::optional<std::size_t>& ort) const
    {
        if (!ort)
            ort = zeile_;
    }

    std::size_t zeile_ = 0;
    Abschnittsort* aktuell_ = nullptr;
    Art art_ = Art::Keiner;
    int pad_ = 0;
};

// The value as a line must hold it so that the reader gives back exactly name (a picture's or the level's):
// in quotes when blanks at its ends or a pair of quotes around it would otherwise go.
std::string wertFuerBitmap(const std::string& name, char altesZitat)
{
    // For example, a name that is itself 'a' with its single quotes is written as "'a'", so that
    // only the outer pair is lost in reading. A lone quote character is no pair, hence the size
    // check.
    const bool braucht = !name.empty() && (istProfilLeer(name.front()) || istProfilLeer(name.back()) ||
                                           (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
                                            name.back() == name.front()));
    // A line that had quotes keeps its kind of quotes, even if the new name could stand without
    // them.
    if (altesZitat != 0)
        return altesZitat + name + altesZitat;
    return braucht ? '"' + name + '"' : name;
}

// The quote around a line's old value, if it had one.
char zitatIn(std::string_view zeile)
{
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string_view::npos)
        return 0;
    const std::string_view wert = trimmeProfil(zeile.substr(gleich + 1));
    // With one character, front and back would be the same quote, so at least two are needed for a
    // pair.
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') && wert.back() == wert.front())
        return wert.front();
    return 0;
}

} // namespace

std::vector<Textzeile> zerlegeInZeilen(std::string_view bytes)
{
    std::vector<Textzeile> zeilen;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        // Without a further line feed lf is npos, and substr takes all the rest.
        std::string_view stueck = bytes.substr(0, lf);
        std::string ende = lf == std::string_view::npos ? "" : "\n";
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        // Only a carriage return right before the line feed or at the end of the bytes belongs to
        // the line end; one inside a line stays in its text. "a\r\nb" becomes "a" with "\r\n" and
        // "b" with an empty end.
        if (!stueck.empty() && stueck.back() == '\r') {
            stueck.remove_suffix(1);
            ende.insert(ende.begin(), '\r');
        }
        zeilen.push_back({std::string(stueck), std::move(ende)});
    }
    return zeilen;
}

std::string fuegeZusammen(const std::vector<Textzeile>& zeilen)
{
    std::string bytes;
    for (const Textzeile& z : zeilen)
        bytes.append(z.text).append(z.ende);
    return bytes;
}

Fundorte findeOrte(const std::vector<Textzeile>& zeilen)
{
    OrtEmpfaenger empfaenger;
    // The line numbers reported here serve as indices into zeilen, which works because
    // zerlegeInZeilen cuts the bytes as the reader does.
    leseProfil(fuegeZusammen(zeilen), empfaenger);
    return std::move(empfaenger.orte);
}

Aenderung unterschied(const std::vector<Textzeile>& a, const std::vector<Textzeile>& b)
{
    std::size_t vorn = 0;
    while (vorn < a.size() && vorn < b.size() && a[vorn] == b[vorn])
        ++vorn;
    std::size_t hinten = 0;
    while (hinten < a.size() - vorn && hinten < b.size() - vorn && a[a.size() - 1 - hinten] == b[b.size() - 1 - hinten])
        ++hinten;
    const auto ab = static_cast<std::ptrdiff_t>(vorn);
    return Aenderung{vorn, std::vector<Textzeile>(a.begin() + ab, a.end() - static_cast<std::ptrdiff_t>(hinten)),
                     std::vector<Textzeile>(b.begin() + ab, b.end() - static_cast<std::ptrdiff_t>(hinten))};
}

LevelDokument::LevelDokument(std::string_view bytes) : zeilen_(zerlegeInZeilen(bytes))
{
    neuGelesen();
}

LevelDokument LevelDokument::vorlage()
{
    std::string text = "; Quorvel-Level: Neuer Level\n"
                       "[Level]\n"
                       "Bitmap=\n";
    // The pads stand 90 apart: pad 2 at 20, pad 9 at 20 + 7 * 90 = 650.
    for (int n = 2; n <= 9; ++n)
        text += "\n[" + std::to_string(n) + "]\nLeft=" + std::to_string(20 + (n - 2) * 90) + "\ntop=451\n";
    // Anzahl is the highest index, not a count, so 0 already covers the one obstacle 0.
    text += "\n[Kollision]\n"
            "Anzahl=0\n"
            "; Boden\n"
            "0_l=0\n"
            "0_t=460\n"
            "0_r=750\n"
            "0_b=500\n";
    return LevelDokument(text);
}

// Must follow each change of zeilen_: until then inhalt_ is out of date and the line numbers in
// orte_ may point at the wrong lines.
void LevelDokument::neuGelesen()
{
    const std::string text = bytes();
    inhalt_ = leseLevelInhalt(text);
    orte_ = findeOrte(zeilen_);
}

Punkt LevelDokument::pad(int n) const
{
    assert(n >= 2 && n <= 9);
    return inhalt_.pads[static_cast<std::size_t>(n - 2)];
}

std::vector<Hindernis> LevelDokument::hindernisse() const
{
    // Obstacles beyond Anzahl may stand in the file; they are kept there but left out here.
    std::vector<Hindernis> liste;
    for (const Hindernis& h : inhalt_.hindernisse)
        if (h.index <= inhalt_.anzahl)
            liste.push_back(h);
    return liste;
}

std::optional<Rechteck> LevelDokument::hindernis(std::int32_t index) const
{
    for (const Hindernis& h : inhalt_.hindernisse)
        if (h.index == index)
            return index <= inhalt_.anzahl ? std::optional(h.rechteck) : std::nullopt;
    return std::nullopt;
}

std::string LevelDokument::neuesZeilenende(std::size_t bei) const
{
    // A file with "\r\n" goes on with "\r\n": first the neighbouring line decides, then the first
    // complete line end in the file, and "\n" only if there is none.
    if (bei < zeilen_.size() && (zeilen_[bei].ende == "\n" || zeilen_[bei].ende == "\r\n"))
        return zeilen_[bei].ende;
    for (const Textzeile& z : zeilen_)
        if (z.ende == "\n" || z.ende == "\r\n")
            return z.ende;
    return "\n";
}

// Does not read the level again, so that several calls can follow each other; the caller ends with
// neuGelesen.
void LevelDokument::ersetze(std::size_t ab, std::size_t anzahl, const std::vector<Textzeile>& neu)
{
    assert(ab + anzahl <= zeilen_.size());
    const auto anfang = zeilen_.begin() + static_cast<std::ptrdiff_t>(ab);
    zeilen_.erase(anfang, anfang + static_cast<std::ptrdiff_t>(anzahl));
    // The erase made anfang invalid, so the place is worked out afresh.
    zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(ab), neu.begin(), neu.end());
}

void LevelDokument::fuegeEinNach(std::size_t zeile, std::vector<std::string> texte)
{
    assert(!texte.empty());
    // There is no line to insert after, so zeile is ignored.
    if (zeilen_.empty()) {
        for (std::string& t : texte)
            zeilen_.push_back({std::move(t), "\n"});
        return;
    }
    assert(zeile < zeilen_.size());
    const std::string ende = neuesZeilenende(zeile);
    std::vector<Textzeile> neu;
    for (std::string& t : texte)
        neu.push_back({std::move(t), ende});
    // After a last line without a full line end, that line gets one and the file's
    // last line keeps what the old one had.
    Textzeile& davor = zeilen_[zeile];
    // If "Left=5" ends the file without a line end and "top=7" follows, "Left=5" gets the line end
    // and "top=7" has none.
    if (davor.ende != "\n" && davor.ende != "\r\n") {
        neu.back().ende = davor.ende;
        davor.ende = ende;
    }
    // Comes last because davor refers into zeilen_ and the insertion may move the lines.
    zeilen_.insert(zeilen_.begin() + static_cast<std::ptrdiff_t>(zeile + 1), neu.begin(), neu.end());
}

void LevelDokument::setzeWert(const std::optional<std::size_t>& zeile, const std::optional<Abschnittsort>& abschnitt,
                              const std::string& kopf, const std::string& schluessel, const std::string& wert)
{
    // zeile and abschnitt may refer into orte_, so they are used only before neuGelesen replaces
    // it.
    if (zeile) {
        std::string& text = zeilen_[*zeile].text;
        const std::size_t gleich = text.find('=');
        // A key without "=" loses its trailing blanks and gets the sign, so that the value can
        // follow.
        if (gleich == std::string::npos) {
            while (!text.empty() && istProfilLeer(text.back()))
                text.pop_back();
            text += '=';
        } else {
            // Everything up to the first "=" stays as written: "Left = 20" set to 35 becomes "Left
            // =35".
            text.resize(gleich + 1);
        }
        text += wert;
    } else if (abschnitt) {
        fuegeEinNach(abschnitt->letzte, {schluessel + "=" + wert});
    } else {
        std::vector<std::string> texte;
        // An empty line sets the new section off, unless the file is empty or already ends in a
        // blank line.
        if (!zeilen_.empty() && !trimmeProfil(zeilen_.back().text).empty())
            texte.emplace_back();
        texte.push_back("[" + kopf + "]");
        texte.push_back(schluessel + "=" + wert);
        // The test for empty keeps size() - 1 from wrapping round.
        fuegeEinNach(zeilen_.empty() ? 0 : zeilen_.size() - 1, std::move(texte));
    }
    neuGelesen();
}

void LevelDokument::setzePad(int n, Punkt p)
{
    assert(n >= 2 && n <= 9);
    const auto i = static_cast<std::size_t>(n - 2);
    const std::string kopf = std::to_string(n);
    if (pad(n).left != p.left)
        setzeWert(orte_.padLeft[i], orte_.padAbschnitt[i], kopf, "Left", std::to_string(p.left));
    // Looks into orte_ anew, since writing Left may have added lines and moved this one. A
    // coordinate that already reads as wanted writes nothing, even if it has no line.
    if (pad(n).top != p.top)
        setzeWert(orte_.padTop[i], orte_.padAbschnitt[i], kopf, "top", std::to_string(p.top));
    assert(pad(n) == p);
}

bool LevelDokument::istGueltigerBildname(std::string_view name)
{
    // The length 3 is given because the set contains a NUL, at which a plain literal would end.
    return name.size() <= MaxWertLaenge && name.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

void LevelDokument::setzeBitmap(const std::string& name)
{
    assert(istGueltigerBildname(name));
    // An equal name is still written if its line is missing, so an empty name can add "Bitmap=".
    if (inhalt_.bitmap == name && orte_.bitmap)
        return;
    const char zitat = orte_.bitmap ? zitatIn(zeilen_[*orte_.bitmap].text) : 0;
    setzeWert(orte_.bitmap, orte_.levelAbschnitt, "Level", "Bitmap", wertFuerBitmap(name, zitat));
    assert(inhalt_.bitmap == name);
}

std::string LevelDokument::name() const
{
    // Read afresh from the text on each call; inhalt_ is not consulted for it.
    return leseLevelInfo(bytes()).name;
}

void LevelDokument::setzeName(const std::string& name)
{
    assert(istGueltigerBildname(name));
    if (this->name() == name && orte_.infoName)
        return;
    const char zitat = orte_.infoName ? zitatIn(zeilen_[*orte_.infoName].text) : 0;
    setzeWert(orte_.infoName, orte_.infoAbschnitt, "Info", "Name", wertFuerBitmap(name, zitat));
}

void LevelDokument::schreibeEcke(std::int32_t index, Seite seite, std::int32_t wert)
{
    const std::string schluessel = std::to_string(index) + '_' + SeitenBuchstabe[static_cast<std::size_t>(seite)];
    const auto ort = orte_.ecke.find({index, seite});
    // A corner without a line is added to [Kollision], for instance as "3_t=460". Either way the
    // level is read again, so orte_ is current for the next corner.
    setzeWert(ort == orte_.ecke.end() ? std::nullopt : std::optional(ort->second), orte_.kollisionAbschnitt,
              "Kollision", schluessel, std::to_string(wert));
}

void LevelDokument::setzeAnzahl(std::int32_t anzahl)
{
    // Also writes when the number is right but no line states it.
    if (inhalt_.anzahl != anzahl || !orte_.anzahl)
        setzeWert(orte_.anzahl, orte_.kollisionAbschnitt, "Kollision", "Anzahl", std::to_string(anzahl));
}

void LevelDokument::setzeHindernis(std::int32_t index, const Rechteck& r)
{
    assert(index >= 0 && index <= inhalt_.anzahl);
    for (const Seite s : AlleSeiten) {
        // Asked again for each side, as the write before may have changed the obstacle. One the
        // file does not name counts as Rechteck{}, and sides equal to that get no line.
        const std::int32_t jetzt = seitenWert(hindernis(index).value_or(Rechteck{}), s);
        if (jetzt != seitenWert(r, s))
            schreibeEcke(index, s, seitenWert(r, s));
    }
    assert(hindernis(index).value_or(Rechteck{}) == r);
}

std::optional<std::int32_t> LevelDokument::fuegeHindernisHinzu(const Rechteck& r)
{
    // Keeps the + 1 below from overflowing.
    if (inhalt_.anzahl == std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    // Any Anzahl below 0 means no obstacle, so the first index is 0 for -1 as well as for -5.
    const std::int32_t index = std::max(inhalt_.anzahl, -1) + 1;
    // Written before the corners, so that a missing Anzahl line ends up above the new ones.
    setzeAnzahl(index);
    // All four sides are written without comparing: lines for this index may already stand in the
    // file beyond the old Anzahl, and their values must not show through.
    for (const Seite s : AlleSeiten)
        schreibeEcke(index, s, seitenWert(r, s));
    assert(hindernis(index) == r);
    return index;
}

void LevelDokument::loescheHindernis(std::int32_t index)
{
    const std::int32_t letzter = inhalt_.anzahl;
    assert(index >= 0 && index <= letzter);
    // Must happen before the lines of letzter go, since its rectangle is read from them.
    if (index != letzter)
        setzeHindernis(index, hindernis(letzter).value_or(Rechteck{}));
    // setzeHindernis has read the level again after each write, so these line numbers already
    // allow for lines it added.
    if (const auto z = orte_.eckzeilen.find(letzter); z != orte_.eckzeilen.end()) {
        std::vector<std::size_t> weg = z->second;
        std::sort(weg.rbegin(), weg.rend());
        for (const std::size_t zeile : weg) {
            // When the file's last line goes, the file still ends as it did (with or without a line end).
            if (zeile + 1 == zeilen_.size() && zeile > 0)
                zeilen_[zeile - 1].ende = zeilen_[zeile].ende;
            ersetze(zeile, 1, {});
        }
        // setzeAnzahl needs the present place of the Anzahl line, which may have stood below the
        // removed ones.
        neuGelesen();
    }
    // Deleting obstacle 0 as the last one leaves -1, from which fuegeHindernisHinzu starts again
    // at 0.
    setzeAnzahl(letzter - 1);
}

// The change must fit the present text: the lines from ab on have to equal vorher.
void LevelDokument::wendeAn(const Aenderung& a)
{
    assert(a.ab + a.vorher.size() <= zeilen_.size());
    assert(std::equal(a.vorher.begin(), a.vorher.end(), zeilen_.begin() + static_cast<std::ptrdiff_t>(a.ab)));
    ersetze(a.ab, a.vorher.size(), a.nachher);
    neuGelesen();
}

// Nothing before ab was changed, so the same start serves for the way back. Several changes must
// be taken back latest first, as ab and nachher describe the text right after that change.
void LevelDokument::nimmZurueck(const Aenderung& a)
{
    assert(a.ab + a.nachher.size() <= zeilen_.size());
    ersetze(a.ab, a.nachher.size(), a.vorher);
    neuGelesen();
}

} // namespace quorvel::editor
