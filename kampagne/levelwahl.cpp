// The levels a player can choose, chapter by chapter: names, personal bests, par flights, medals and progress.
#include "levelwahl.h"

#include "geoeffnete.h"
#include "reihenfolge.h"

#include "level/datei.h"
#include "level/leveldatei.h"
#include "rekorde/sha256.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace quorvel::kampagne {
namespace {

// The same file under any spelling of its path: absolute, links resolved as far as they exist.
std::filesystem::path normal(const std::filesystem::path& pfad)
{
    // The error code keeps file system failures from throwing; an unresolvable path, such as a
    // loop of links, goes to the fallback below.
    std::error_code fehler;
    std::filesystem::path p = std::filesystem::weakly_canonical(pfad, fehler);
    // The fallback resolves no links but still removes "." and ".." from the text of the path. If
    // it fails too, the result is an empty path.
    if (fehler)
        p = std::filesystem::absolute(pfad, fehler).lexically_normal();
    return p;
}

// Reads a level's file once for its SHA-256 and its [Info].
std::optional<Level> leseLevel(const std::filesystem::path& pfad, Herkunft herkunft, const std::string& sprache)
{
    // Hash and [Info] come from the same bytes, so they can't describe two different states of a
    // file that is being changed. A file with a read error is left out of the list.
    const Dateiinhalt datei = leseDatei(pfad.string(), Leveldatei::MaxGroesse);
    if (datei.fehler != Dateiinhalt::Fehler::Keiner)
        return std::nullopt;
    Level level;
    level.pfad = pfad;
    const LevelInfo info = leseLevelInfo(datei.bytes);
    // Taken from the info before inSprache is applied, so that listeLevels groups the chapters
    // alike whatever the language.
    level.kapitelSchluessel = info.kapitel;
    level.info = inSprache(info, sprache);
    // A level without a name goes by its file name without the extension: "canyon.ini" becomes
    // "canyon".
    level.name = level.info.name.empty() ? pfad.stem().string() : level.info.name;
    level.sha256 = rekorde::sha256(datei.bytes);
    level.herkunft = herkunft;
    return level;
}

// Remembers the normalised paths already taken, so that a file reached through several sources is
// listed once, with the origin of the source asked first. One instance must therefore serve a
// whole listing.
class Sammler {
public:
    explicit Sammler(std::string sprache)
        : sprache_(std::move(sprache))
    {
    }

    std::optional<Level> nimm(const std::filesystem::path& pfad, Herkunft herkunft)
    {
        const std::filesystem::path p = normal(pfad);
        if (gesehen_.contains(p))
            return std::nullopt;
        // The path is marked as seen only after a successful read; a file that failed may be tried
        // again when another source names it.
        std::optional<Level> level = leseLevel(p, herkunft, sprache_);
        if (level)
            gesehen_.insert(p);
        return level;
    }

private:
    std::string sprache_;
    std::set<std::filesystem::path> gesehen_;
};

// Direct subfolders only, without those whose names start with a dot. A folder that can't be
// opened gives an empty list, and an error midway ends the walk with what was found so far.
std::vector<std::filesystem::path> unterordner(const std::filesystem::path& ordner)
{
    std::vector<std::filesystem::path> liste;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        // Kept apart from the loop's own error code, so that one entry whose type can't be read is
        // skipped without ending the walk.
        std::error_code artFehler;
        if (!it->path().filename().string().starts_with('.') && it->is_directory(artFehler))
            liste.push_back(it->path());
    }
    // The iterator's order is unspecified; sorting keeps the packs in the same order from run to
    // run.
    std::sort(liste.begin(), liste.end());
    return liste;
}

} // namespace

Fortschritt fortschrittVon(const Kapitel& kapitel)
{
    Fortschritt f;
    for (const Level& level : kapitel.levels) {
        ++f.levels;
        switch (level.medaille) {
        // This continue belongs to the for loop and skips the count of wins below, while the
        // breaks only leave the switch. Levels with Keine, Bronze and Gold give levels 3 and
        // gewonnen 2.
        case Medaille::Keine: continue;
        case Medaille::Bronze: ++f.bronze; break;
        case Medaille::Silber: ++f.silber; break;
        case Medaille::Gold: ++f.gold; break;
        case Medaille::Autopilot: ++f.autopilot; break;
        }
        ++f.gewonnen;
    }
    return f;
}

// Stored paths went through normal() in Sammler, so the one sought must as well. The pointer leads
// into kapitel and holds only until the chapters or their level vectors change.
const Level* Levelwahl::finde(const std::filesystem::path& pfad) const
{
    const std::filesystem::path p = normal(pfad);
    for (const Kapitel& k : kapitel)
        for (const Level& level : k.levels)
            if (level.pfad == p)
                return &level;
    return nullptr;
}

// Copies of a level under different paths share a hash; the first in chapter order is returned. An
// empty hash finds nothing.
const Level* Levelwahl::findeSha(const std::string& sha256) const
{
    for (const Kapitel& k : kapitel)
        for (const Level& level : k.levels)
            if (!sha256.empty() && level.sha256 == sha256)
                return &level;
    return nullptr;
}

const Level* Levelwahl::naechstes(const std::filesystem::path& pfad) const
{
    const std::filesystem::path p = normal(pfad);
    for (std::size_t k = 0; k < kapitel.size(); ++k) {
        const std::vector<Level>& levels = kapitel[k].levels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].pfad != p)
                continue;
            if (i + 1 < levels.size())
                return &levels[i + 1];
            // On into the next chapter of the campaign; a pack or the player's own levels end with their last.
            if (kapitel[k].art != Kapitelart::Kampagne)
                return nullptr;
            // Chapters without levels are passed over, and the search ends at the first chapter
            // that isn't part of the campaign. This relies on listeLevels placing the campaign
            // chapters together at the front.
            for (std::size_t n = k + 1; n < kapitel.size() && kapitel[n].art == Kapitelart::Kampagne; ++n)
                if (!kapitel[n].levels.empty())
                    return &kapitel[n].levels.front();
            return nullptr;
        }
    }
    return nullptr;
}

std::size_t Levelwahl::anzahl() const
{
    std::size_t n = 0;
    for (const Kapitel& k : kapitel)
        n += k.levels.size();
    return n;
}

// Reaches all levels with this hash, copies included, and works out the medal again because it
// depends on the par time.
void Levelwahl::setzePar(const std::string& sha256, const std::int64_t parTakte)
{
    for (Kapitel& k : kapitel)
        for (Level& level : k.levels)
            if (!sha256.empty() && level.sha256 == sha256) {
                level.parTakte = parTakte;
                level.medaille = medailleFuer(level.beste ? std::optional(level.beste->schnellsterSieg) : std::nullopt,
                                              parTakte);
            }
}

// The order of the sources matters: Sammler gives a file to the first one that names it, here
// bundled levels, own folder, its subfolders, then opened levels. The result is ordered
// differently: campaign, packs, own levels.
Levelwahl listeLevels(const Orte& orte)
{
    Levelwahl wahl;
    Sammler sammler(orte.sprache);
    if (!orte.mitgeliefert.empty()) {
        for (const std::filesystem::path& pfad : levelsInOrdner(orte.mitgeliefert)) {
            std::optional<Level> level = sammler.nimm(pfad, Herkunft::Mitgeliefert);
            if (!level)
                continue;
            // Chapters are matched by the key of their first level. Levels with keys A, B, A make
            // two chapters, A with two levels and B with one, in the order the keys first appear.
            auto it = std::find_if(wahl.kapitel.begin(), wahl.kapitel.end(), [&](const Kapitel& k) {
                return !k.levels.empty() && k.levels.front().kapitelSchluessel == level->kapitelSchluessel;
            });
            // The insertion may move the vector's storage, so the iterator must be taken anew. The
            // chapter's title is that of its first level, in the chosen language.
            if (it == wahl.kapitel.end())
                it = wahl.kapitel.insert(wahl.kapitel.end(), Kapitel{Kapitelart::Kampagne, level->info.kapitel, {}});
            it->levels.push_back(std::move(*level));
        }
    }

    // Held back until the end, because opened levels are still added to it after the packs have
    // been read.
    Kapitel eigene{Kapitelart::Eigene, {}, {}};
    std::vector<Kapitel> pakete;
    if (!orte.eigene.empty()) {
        for (const std::filesystem::path& pfad : levelsInOrdner(orte.eigene))
            if (std::optional<Level> level = sammler.nimm(pfad, Herkunft::Eigen))
                eigene.levels.push_back(std::move(*level));
        for (const std::filesystem::path& ordner : unterordner(orte.eigene)) {
            Kapitel paket{Kapitelart::Paket, ordner.filename().string(), {}};
            for (const std::filesystem::path& pfad : levelsInOrdner(ordner))
                if (std::optional<Level> level = sammler.nimm(pfad, Herkunft::Eigen))
                    paket.levels.push_back(std::move(*level));
            // A subfolder is also dropped when its levels were all taken by an earlier source.
            if (!paket.levels.empty())
                pakete.push_back(std::move(paket));
        }
    }
    if (!orte.geoeffnete.empty())
        for (const std::filesystem::path& pfad : GeoeffneteLevels(orte.geoeffnete).liste())
            if (std::optional<Level> level = sammler.nimm(pfad, Herkunft::Geoeffnet))
                eigene.levels.push_back(std::move(*level));

    for (Kapitel& paket : pakete)
        wahl.kapitel.push_back(std::move(paket));
    // Added even when it is empty, so the list ends with this chapter in every case.
    wahl.kapitel.push_back(std::move(eigene));
    return wahl;
}

void trageErgebnisseEin(Levelwahl& wahl, const std::vector<rekorde::Bestleistung>& beste, Parbuch& par)
{
    // One level may have separate entries for most money and fastest win. An entry with 400 money
    // and another with a win in 1200 ticks merge into one Bestwerte, each filling only the value
    // it is marked for.
    std::map<std::string, Bestwerte> jeLevel;
    for (const rekorde::Bestleistung& b : beste) {
        const rekorde::Kopf& k = b.eintrag.kopf;
        Bestwerte& w = jeLevel[k.sha256];
        if (b.meistesGeld)
            w.meistesGeld = k.ergebnis.geld;
        if (b.schnellsterSieg)
            w.schnellsterSieg = k.ergebnis.takte;
    }
    for (Kapitel& kapitel : wahl.kapitel)
        for (Level& level : kapitel.levels) {
            const auto it = jeLevel.find(level.sha256);
            // Levels without an entry are reset too, so a repeated call leaves no outdated best
            // behind.
            level.beste = it != jeLevel.end() ? std::optional(it->second) : std::nullopt;
            level.parTakte = par.takte(level.sha256);
            level.medaille = medailleFuer(level.beste ? std::optional(level.beste->schnellsterSieg) : std::nullopt,
                                          level.parTakte);
        }
}

// Asks only for levels still without a par time. Since setzePar fills copies with the same hash as
// well, a later copy is not looked up again.
void ergaenzeParAusDateien(Levelwahl& wahl, Parbuch& par)
{
    for (Kapitel& kapitel : wahl.kapitel)
        for (Level& level : kapitel.levels)
            if (!level.parTakte)
                if (const std::optional<std::int64_t> t = par.takteMitDatei(level.pfad, level.sha256))
                    wahl.setzePar(level.sha256, *t);
}

Levelwahl stelleZusammen(const Orte& orte, const std::vector<rekorde::Bestleistung>& beste, Parbuch& par)
{
    Levelwahl wahl = listeLevels(orte);
    trageErgebnisseEin(wahl, beste, par);
    return wahl;
}

bool istFremd(const Orte& orte, const std::filesystem::path& level)
{
    // Only the level's own folder and that folder's parent are compared. With own levels in /l,
    // /l/a.ini and /l/p/a.ini are not foreign, but /l/p/q/a.ini is.
    const std::filesystem::path ordner = normal(level).parent_path();
    const auto gleich = [](const std::filesystem::path& a, const std::filesystem::path& b) {
        // A folder that isn't set matches nothing; the others are normalised like the level's
        // path, so that spelling and links make no difference.
        return !b.empty() && a == normal(b);
    };
    return !gleich(ordner, orte.mitgeliefert) && !gleich(ordner, orte.eigene) &&
           !gleich(ordner.parent_path(), orte.eigene);
}

} // namespace quorvel::kampagne
