// The par flights: for each level (known by its SHA-256) the autopilot's win, checked by the rules, kept as a script.
#include "parbuch.h"

#include "level/atomar.h"
#include "rekorde/flug.h"
#include "rekorde/flugbuch.h"
#include "rekorde/nachspielen.h"
#include "rekorde/skriptfolge.h"

#include "level/datei.h"

#include <algorithm>
#include <cassert>
#include <system_error>
#include <vector>

namespace quorvel::kampagne {
namespace {

// Keeps the autopilot's winning flights as scripts in a folder and in memory, found by a level
// file's SHA-256. Lookups go through finde, which answers from memory first and otherwise reads
// the script from the folder. takteMitDatei falls back on the script beside the level, has it
// played through by pruefePar and stores it with nimmAuf. Writes go through schreibe, which thins
// out the folder after a success. Levels without a par are marked apart in ohne_, which the plain
// lookups don't consult.
constexpr std::string_view Endung = ".txt";
constexpr std::string_view OhneEndung = "-ohne.txt";

// Only lower-case digits count, so an upper-case SHA-256 is refused. The text becomes part of file
// names; the test also turns away the empty string a level has when its file can't be read.
bool istSha(std::string_view text)
{
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

std::filesystem::path parDateiZu(const std::filesystem::path& level)
{
    return level.parent_path() / (level.stem().string() + "-par.txt");
}

Parpruefung pruefePar(std::string_view skript, const std::filesystem::path& skriptOrdner, const std::string& sha256)
{
    Parpruefung p;
    if (!istSha(sha256)) {
        p.fehler = "no level file to fly on";
        return p;
    }
    rekorde::GelesenesSkript gelesen = rekorde::leseSkript(skript, "par", skriptOrdner);
    if (!gelesen.folge) {
        p.fehler = gelesen.fehler;
        return p;
    }
    std::optional<rekorde::Flug> flug = rekorde::spieleNach(std::move(*gelesen.folge));
    if (!flug || flug->kopf.ergebnis.ausgang != rekorde::Ausgang::Gewonnen)
        p.fehler = "the flight does not win";
    else if (flug->kopf.sha256 != sha256)
        p.fehler = "the flight wins on another level file";
    else
        p.flug = std::move(flug);
    return p;
}

Parpruefung pruefeParDatei(const std::filesystem::path& level, const std::string& sha256)
{
    const std::filesystem::path datei = parDateiZu(level);
    Parpruefung p;
    const std::optional<std::string> text = rekorde::leseSkriptdatei(datei, p.fehler);
    return text ? pruefePar(*text, datei.parent_path(), sha256) : p;
}

Parbuch::Parbuch(std::filesystem::path ordner, Uhr uhr, Schreiber schreiber)
    : ordner_(std::move(ordner))
    , uhr_(uhr ? std::move(uhr) : Uhr(rekorde::jetztUtc))
    , schreiber_(schreiber ? std::move(schreiber) : Schreiber(schreibeAtomar))
{
}

// The pointer stays good while the book lives, as map nodes don't move and bekannt_ loses no
// entry; a later nimmAuf for the same level changes what it points to. A miss isn't remembered, so
// the folder is read again next time.
const Parbuch::Eintrag* Parbuch::finde(const std::string& sha256)
{
    if (!istSha(sha256))
        return nullptr;
    if (const auto it = bekannt_.find(sha256); it != bekannt_.end())
        return &it->second;
    if (ordner_.empty())
        return nullptr;
    std::string fehler;
    std::optional<std::string> text = rekorde::leseSkriptdatei(ordner_ / (sha256 + std::string(Endung)), fehler);
    if (!text)
        return nullptr;
    const std::optional<rekorde::Kopf> kopf = rekorde::leseKopf(*text);
    // The header is believed without playing the flight again, so it must name this level, a win
    // and the mark geprueft, which nimmAuf sets.
    if (!kopf || kopf->sha256 != sha256 || kopf->ergebnis.ausgang != rekorde::Ausgang::Gewonnen || !kopf->geprueft)
        return nullptr;
    return &bekannt_.insert_or_assign(sha256, Eintrag{kopf->ergebnis.takte, std::move(*text)}).first->second;
}

std::optional<std::int64_t> Parbuch::takte(const std::string& sha256)
{
    const Eintrag* e = finde(sha256);
    return e ? std::optional(e->takte) : std::nullopt;
}

std::optional<std::string> Parbuch::skript(const std::string& sha256)
{
    const Eintrag* e = finde(sha256);
    return e ? std::optional(e->skript) : std::nullopt;
}

std::optional<std::int64_t> Parbuch::takteMitDatei(const std::filesystem::path& level, const std::string& sha256)
{
    if (const std::optional<std::int64_t> t = takte(sha256))
        return t;
    if (!istSha(sha256) || ohnePar(sha256))
        return std::nullopt;
    Parpruefung p = pruefeParDatei(level, sha256);
    if (!p.flug) {
        ohne_[sha256] = true; // not tried again while this book lives; the file beside the level may be mended
        return std::nullopt;
    }
    // Read before the flight is moved into nimmAuf. That call's write error is dropped, since the
    // par is in memory by then.
    const std::int64_t t = p.flug->kopf.ergebnis.takte;
    nimmAuf(std::move(*p.flug));
    return t;
}

std::optional<std::string> Parbuch::nimmAuf(rekorde::Flug flug)
{
    assert(flug.kopf.ergebnis.ausgang == rekorde::Ausgang::Gewonnen && istSha(flug.kopf.sha256));
    flug.kopf.datum = uhr_();
    flug.kopf.geprueft = true;
    const std::string sha256 = flug.kopf.sha256;
    std::string text = rekorde::skriptText(flug);
    std::optional<std::string> fehler = schreibe(sha256 + std::string(Endung), text);
    bekannt_.insert_or_assign(sha256, Eintrag{flug.kopf.ergebnis.takte, std::move(text)});
    ohne_.erase(sha256);
    return fehler;
}

std::optional<std::string> Parbuch::merkeOhnePar(const std::string& sha256, std::string_view grund)
{
    if (!istSha(sha256))
        return std::nullopt;
    // Marked in memory first, so the mark holds in this book even when the file can't be written.
    // ohnePar tests only that the file exists, not the reason in it.
    ohne_[sha256] = true;
    const std::string text = "# Quorvel: kein Par-Flug: " + rekorde::alsKommentar(grund) + "\n";
    return schreibe(sha256 + std::string(OhneEndung), text);
}

bool Parbuch::ohnePar(const std::string& sha256)
{
    if (!istSha(sha256))
        return false;
    if (const auto it = ohne_.find(sha256); it != ohne_.end())
        return it->second;
    std::error_code fehler;
    const std::filesystem::path datei = ordner_ / (sha256 + std::string(OhneEndung));
    const bool ohne = !ordner_.empty() && std::filesystem::is_regular_file(datei, fehler);
    // A no is remembered too, so a mark file put in the folder from outside after the first
    // question goes unnoticed.
    ohne_[sha256] = ohne;
    return ohne;
}

std::optional<std::string> Parbuch::schreibe(const std::string& name, std::string_view text)
{
    if (ordner_.empty())
        return std::string("no folder for the par flights");
    std::error_code fehler;
    std::filesystem::create_directories(ordner_, fehler);
    if (fehler)
        return "cannot create the folder " + ordner_.string() + ": " + fehler.message();
    const std::filesystem::path datei = ordner_ / name;
    if (std::optional<std::string> grund = schreiber_(datei, text))
        return grund;
    // Thinning out comes only after a successful write, so a failed one costs no older file.
    raeumeAuf(datei);
    return std::nullopt;
}

void Parbuch::raeumeAuf(const std::filesystem::path& neu) const
{
    struct Datei {
        std::filesystem::file_time_type zeit;
        std::filesystem::path pfad;
    };
    std::vector<Datei> dateien;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner_, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        std::error_code zeitFehler;
        const auto zeit = it->last_write_time(zeitFehler);
        // The marks "SHA-ohne.txt" end in ".txt" too, so they count towards Hoechstens and can be
        // removed like the scripts. The file just written is left out and so survives whatever its
        // time; one whose time can't be read is neither counted nor removed.
        if (istSha(name.substr(0, 64)) && name.ends_with(Endung) && !zeitFehler && it->path() != neu)
            dateien.push_back({zeit, it->path()});
    }
    if (dateien.size() < Hoechstens)
        return;
    // The oldest go, so that with the new one Hoechstens are left.
    std::sort(dateien.begin(), dateien.end(), [](const Datei& a, const Datei& b) { return a.zeit < b.zeit; });
    // With 200 others, i = 0 gives 199 < 200 and one goes; i = 1 gives 200 < 200 and stops, so 199
    // and the new one remain. With 203 others, four go.
    for (std::size_t i = 0; i + Hoechstens - 1 < dateien.size(); ++i)
        std::filesystem::remove(dateien[i].pfad, fehler);
}

} // namespace quorvel::kampagne
