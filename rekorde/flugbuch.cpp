// The store of recorded games in one folder: the last 50 and every personal best, each a replay script written atomically.
#include "flugbuch.h"

#include "atomar.h"
#include "nachspielen.h"
#include "sha256.h"

#include "level/datei.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <set>
#include <system_error>

namespace quorvel::rekorde {
namespace {

constexpr std::string_view Vorsilbe = "flug-";
constexpr std::string_view Endung = ".txt";
// The header is at the top; this much of a file is read to find it.
constexpr std::size_t KopfGroesse = 4096;

std::optional<Kopf> leseKopfVon(const std::filesystem::path& pfad)
{
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(pfad.string(), groesse);
    if (datei.fd() < 0)
        return std::nullopt;
    std::array<std::uint8_t, KopfGroesse> puffer{};
    const std::size_t n = liesAb(datei.fd(), puffer);
    return leseKopf(std::string_view(reinterpret_cast<const char*>(puffer.data()), n));
}

// Newest first; of the same date, the one written later (its name is longer or greater).
bool neuerAls(const Eintrag& a, const Eintrag& b)
{
    if (a.kopf.datum != b.kopf.datum)
        return a.kopf.datum > b.kopf.datum;
    const std::string na = a.datei.filename().string(), nb = b.datei.filename().string();
    if (na.size() != nb.size())
        return na.size() > nb.size();
    return na > nb;
}

bool zaehltAlsBest(const Kopf& k)
{
    return k.ergebnis.ausgang == Ausgang::Gewonnen && k.geprueft && !k.sha256.empty();
}

// The flights holding a best, per level; fluege newest first.
struct Beste {
    const Eintrag* geld = nullptr;
    const Eintrag* zeit = nullptr;
};
std::map<std::string, Beste> besteJeLevel(const std::vector<Eintrag>& fluege)
{
    std::map<std::string, Beste> beste;
    for (auto it = fluege.rbegin(); it != fluege.rend(); ++it) {
        if (!zaehltAlsBest(it->kopf))
            continue;
        Beste& b = beste[it->kopf.sha256];
        if (!b.geld || it->kopf.ergebnis.geld > b.geld->kopf.ergebnis.geld)
            b.geld = &*it;
        if (!b.zeit || it->kopf.ergebnis.takte < b.zeit->kopf.ergebnis.takte)
            b.zeit = &*it;
    }
    return beste;
}

// "2025-06-01T10:20:30.123Z" -> "flug-20250601-102030-123"
std::string dateinameAus(const std::string& datum)
{
    std::string name(Vorsilbe);
    for (const char c : datum) {
        if (c >= '0' && c <= '9')
            name += c;
        else if (c == 'T' || c == '.')
            name += '-';
    }
    return name;
}

} // namespace

std::string jetztUtc()
{
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t sekunden = std::chrono::system_clock::to_time_t(jetzt);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    std::tm zeit{};
    ::gmtime_r(&sekunden, &zeit);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &zeit);
    std::array<char, 8> rest{};
    std::snprintf(rest.data(), rest.size(), ".%03dZ", static_cast<int>(ms < 0 ? ms + 1000 : ms));
    return std::string(text.data()) + rest.data();
}

bool bestaetigeSieg(const Flug& flug)
{
    const Kopf& k = flug.kopf;
    if (k.ergebnis.ausgang != Ausgang::Gewonnen || k.sha256.empty() || !skript::istLadepfad(flug.levelPfad))
        return false;
    if (sha256VonDatei(flug.levelPfad) != k.sha256)
        return false;
    GelesenesSkript skript = leseSkript(skriptText(flug), "flug", {});
    if (!skript.folge)
        return false;
    const std::optional<Flug> nachgespielt = spieleNach(std::move(*skript.folge));
    return nachgespielt && nachgespielt->kopf.ergebnis == k.ergebnis;
}

Flugbuch::Flugbuch(std::filesystem::path ordner, Uhr uhr, Schreiber schreiber)
    : ordner_(std::move(ordner))
    , uhr_(uhr ? std::move(uhr) : Uhr(jetztUtc))
    , schreiber_(schreiber ? std::move(schreiber) : Schreiber(schreibeAtomar))
{
}

Flugbuch::Speicherung Flugbuch::speichere(Flug flug)
{
    Speicherung s;
    if (!skript::istLadepfad(flug.levelPfad)) {
        s.fehler = "the level's path cannot stand in a script";
        return s;
    }
    flug.kopf.datum = uhr_();
    flug.kopf.geprueft = bestaetigeSieg(flug);

    std::error_code fehler;
    std::filesystem::create_directories(ordner_, fehler);
    if (fehler) {
        s.fehler = "cannot create the folder " + ordner_.string() + ": " + fehler.message();
        return s;
    }
    const std::vector<Eintrag> bisher = fluege();
    const std::string stamm = dateinameAus(flug.kopf.datum);
    std::filesystem::path datei = ordner_ / (stamm + std::string(Endung));
    for (int n = 2; std::filesystem::exists(datei, fehler); ++n)
        datei = ordner_ / (stamm + "-" + std::to_string(n) + std::string(Endung));
    if (const std::optional<std::string> grund = schreiber_(datei, skriptText(flug))) {
        s.fehler = *grund;
        return s;
    }
    if (zaehltAlsBest(flug.kopf)) {
        const std::map<std::string, Beste> beste = besteJeLevel(bisher);
        const auto it = beste.find(flug.kopf.sha256);
        s.neuesGeld = it == beste.end() || flug.kopf.ergebnis.geld > it->second.geld->kopf.ergebnis.geld;
        s.neueZeit = it == beste.end() || flug.kopf.ergebnis.takte < it->second.zeit->kopf.ergebnis.takte;
    }
    s.eintrag = Eintrag{datei, flug.kopf};
    raeumeAuf(datei);
    return s;
}

std::vector<Eintrag> Flugbuch::fluege() const
{
    std::vector<Eintrag> liste;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner_, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(Vorsilbe) || !name.ends_with(Endung))
            continue;
        if (std::optional<Kopf> kopf = leseKopfVon(it->path()))
            liste.push_back({it->path(), std::move(*kopf)});
    }
    std::sort(liste.begin(), liste.end(), neuerAls);
    return liste;
}

std::vector<Bestleistung> Flugbuch::bestleistungen() const
{
    const std::vector<Eintrag> alle = fluege();
    std::vector<Bestleistung> liste;
    const std::map<std::string, Beste> beste = besteJeLevel(alle);
    for (const Eintrag& e : alle) {
        if (!zaehltAlsBest(e.kopf))
            continue;
        const Beste& b = beste.at(e.kopf.sha256);
        Bestleistung best{e, b.geld == &e, b.zeit == &e};
        if (best.meistesGeld || best.schnellsterSieg)
            liste.push_back(std::move(best));
    }
    return liste;
}

std::optional<Eintrag> Flugbuch::letzterFlug() const
{
    std::vector<Eintrag> alle = fluege();
    if (alle.empty())
        return std::nullopt;
    return std::move(alle.front());
}

std::optional<Eintrag> Flugbuch::schnellsterSieg(std::string_view sha256) const
{
    const std::vector<Eintrag> alle = fluege();
    const std::map<std::string, Beste> beste = besteJeLevel(alle);
    const auto it = beste.find(std::string(sha256));
    if (it == beste.end())
        return std::nullopt;
    return *it->second.zeit;
}

void Flugbuch::raeumeAuf(const std::filesystem::path& neu) const
{
    const std::vector<Eintrag> alle = fluege();
    std::set<std::filesystem::path> behalten{neu};
    for (std::size_t i = 0; i < alle.size() && i < LetzteFluege; ++i)
        behalten.insert(alle[i].datei);
    for (const auto& [sha, b] : besteJeLevel(alle)) {
        behalten.insert(b.geld->datei);
        behalten.insert(b.zeit->datei);
    }
    std::error_code fehler;
    for (const Eintrag& e : alle)
        if (!behalten.contains(e.datei))
            std::filesystem::remove(e.datei, fehler);

    // A temporary file that a crash left behind an hour ago is no one's any more.
    const auto frist = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::filesystem::directory_iterator it(ordner_, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        std::error_code zeitFehler;
        if (it->path().filename().string().starts_with(TempVorsilbe) &&
            std::filesystem::last_write_time(it->path(), zeitFehler) < frist && !zeitFehler)
            std::filesystem::remove(it->path(), zeitFehler);
    }
}

} // namespace quorvel::rekorde
