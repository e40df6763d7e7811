// Picking the game's values out of a level file's profile text.
#include "levelleser.h"

#include "ganzzahl.h"
#include "profil.h"

#include <algorithm>
#include <optional>

namespace quorvel {

// Turns a level file's profile text into a LevelInhalt. leseLevelInhalt hands a receiver to
// leseProfil, which calls abschnitt for each section header and eintrag for the keys below it.
// abschnitt sets ziel_, and eintrag sorts values by it. Pad, picture and count values go straight
// into inhalt, while obstacle values wait in eckwerte_ until schliesseAb merges them, so
// schliesseAb has to run after the whole text is read.
std::optional<HindernisSchluessel> leseHindernisSchluessel(std::string_view s)
{
    if (s.size() < 3 || s[s.size() - 2] != '_')
        return std::nullopt;
    std::optional<Seite> seite;
    switch (s.back()) {
    case 'l': case 'L': seite = Seite::Left; break;
    case 't': case 'T': seite = Seite::Top; break;
    case 'r': case 'R': seite = Seite::Right; break;
    case 'b': case 'B': seite = Seite::Bottom; break;
    default: return std::nullopt;
    }
    const std::string_view ziffern = s.substr(0, s.size() - 2);
    // Ten digits are as many as 2147483647 has, and they can't overflow the 64-bit sum. "0" passes
    // and "01" doesn't, so an index has just one spelling.
    if (ziffern.size() > 10 || (ziffern.size() > 1 && ziffern.front() == '0'))
        return std::nullopt;
    std::int64_t index = 0;
    for (const char c : ziffern) {
        if (c < '0' || c > '9')
            return std::nullopt;
        index = index * 10 + (c - '0');
    }
    // Ten digits can still exceed 32 bits: 2147483648 gets this far and is refused before the
    // cast.
    if (index > 2147483647LL)
        return std::nullopt;
    return HindernisSchluessel{static_cast<std::int32_t>(index), *seite};
}

namespace {

struct Eckwert {
    std::int32_t index;
    Seite seite;
    std::int32_t wert;
};


// The seen and set flags are never reset, so each text needs a fresh object.
class LevelEmpfaenger final : public ProfilEmpfaenger {
public:
    enum class Ziel { Keiner, Pad, Level, Kollision };

    void abschnitt(std::string_view name) override
    {
        // Without this reset, keys under an unknown or repeated section would land in the section
        // before it.
        ziel_ = Ziel::Keiner;
        if (const auto n = padNummer(name)) {
            // Section "2" becomes slot 0 and "9" slot 7, in step with inhalt.pads.
            pad_ = *n - 2;
            if (!gesehen_[pad_]) {
                gesehen_[pad_] = true;
                ziel_ = Ziel::Pad;
            }
        } else if (gleichOhneFall(name, "Level")) {
            if (!gesehen_[8])
                ziel_ = Ziel::Level;
            gesehen_[8] = true;
        } else if (gleichOhneFall(name, "Kollision")) {
            if (!gesehen_[9])
                ziel_ = Ziel::Kollision;
            gesehen_[9] = true;
        }
    }

    void eintrag(std::string_view schluessel, std::string_view wert) override
    {
        switch (ziel_) {
        case Ziel::Keiner:
            return;
        case Ziel::Pad:
            if (gleichOhneFall(schluessel, "Left"))
                setzeEinmal(padLeft_[pad_], inhalt.pads[pad_].left, leseGanzzahl(wert, PadVorgabe));
            else if (gleichOhneFall(schluessel, "top"))
                setzeEinmal(padTop_[pad_], inhalt.pads[pad_].top, leseGanzzahl(wert, PadVorgabe));
            return;
        case Ziel::Level:
            if (gleichOhneFall(schluessel, "Bitmap") && !bitmap_) {
                bitmap_ = true;
                inhalt.bitmap = wert;
            }
            return;
        case Ziel::Kollision:
            if (gleichOhneFall(schluessel, "Anzahl"))
                setzeEinmal(anzahl_, inhalt.anzahl, leseGanzzahl(wert, 0));
            else if (const auto k = leseHindernisSchluessel(schluessel))
                eckwerte_.push_back({k->index, k->seite, leseGanzzahl(wert, 0)});
            return;
        }
    }

    // Example: 3_r=40, 1_l=5, 3_l=10, 3_r=50 sort to 1_l, 3_l, 3_r=40, 3_r=50. The last is
    // skipped, leaving obstacle 1 with left 5 and obstacle 3 with left 10 and right 40.
    void schliesseAb()
    {
        // The first value of a key counts: keep file order among equal keys.
        std::stable_sort(eckwerte_.begin(), eckwerte_.end(), [](const Eckwert& a, const Eckwert& b) {
            return a.index != b.index ? a.index < b.index : a.seite < b.seite;
        });
        std::vector<Hindernis>& liste = inhalt.hindernisse;
        for (std::size_t i = 0; i < eckwerte_.size(); ++i) {
            const Eckwert& e = eckwerte_[i];
            if (i > 0 && eckwerte_[i - 1].index == e.index && eckwerte_[i - 1].seite == e.seite)
                continue;
            // Equal indices are neighbours after the sort, so comparing with the last obstacle is
            // enough.
            if (liste.empty() || liste.back().index != e.index)
                liste.push_back({e.index, {}});
            Rechteck& r = liste.back().rechteck;
            switch (e.seite) {
            case Seite::Left: r.left = e.wert; break;
            case Seite::Top: r.top = e.wert; break;
            case Seite::Right: r.right = e.wert; break;
            case Seite::Bottom: r.bottom = e.wert; break;
            }
        }
    }

    LevelInhalt inhalt;

private:
    // A flag is needed because the value can't tell: a file may itself give the default.
    static void setzeEinmal(bool& schonGesetzt, std::int32_t& ziel, std::int32_t wert)
    {
        if (!schonGesetzt) {
            ziel = wert;
            schonGesetzt = true;
        }
    }

    Ziel ziel_ = Ziel::Keiner;
    int pad_ = 0;
    std::array<bool, 10> gesehen_{}; // pads 2..9, then Level, Kollision
    std::array<bool, 8> padLeft_{};
    std::array<bool, 8> padTop_{};
    bool bitmap_ = false;
    bool anzahl_ = false;
    std::vector<Eckwert> eckwerte_;
};

} // namespace

std::optional<int> padNummer(std::string_view abschnitt)
{
    if (abschnitt.size() == 1 && abschnitt[0] >= '2' && abschnitt[0] <= '9')
        return abschnitt[0] - '0';
    return std::nullopt;
}

LevelInhalt leseLevelInhalt(std::string_view text)
{
    LevelEmpfaenger empfaenger;
    leseProfil(text, empfaenger);
    empfaenger.schliesseAb();
    // A member isn't moved implicitly on return; without std::move the vector and string would be
    // copied.
    return std::move(empfaenger.inhalt);
}

} // namespace quorvel
