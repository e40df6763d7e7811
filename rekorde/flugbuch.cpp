// The store of recorded games in one folder: the last 50 and every personal best, each a replay script written atomically.
#include "flugbuch.h"

#include "nachspielen.h"
#include "sha256.h"

#include "game/physik.h"
#include "level/atomar.h"
#include "level/datei.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <cstdio>
#include <ctime>
#include <charconv>
#include <map>
#include <set>
#include <system_error>

#include <unistd.h>

namespace quorvel::rekorde {
namespace {

constexpr std::string_view Vorsilbe = "flug-";
constexpr std::string_view Endung = ".txt";
// A number of the store has at most this many digits; a longer one is no name the store gave.
constexpr std::size_t FolgeStellen = 15;
// The list of checked wins holds a line per kept best; more than this is no list of ours.
constexpr std::uint64_t MaxPruefDatei = 1u << 20;
constexpr std::string_view PruefKennung = "# Quorvel: checked wins";
// A win is checked by playing it, tick by tick: one that claims to have taken longer than a day
// of play is not played (and holds no best), so that no record can hold up the game.
constexpr std::int64_t MaxPruefTakte = 24 * 60 * 60 * TakteProSekunde;

std::optional<Kopf> leseKopfVon(const std::filesystem::path& pfad)
{
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(pfad.string(), groesse);
    if (datei.fd() < 0)
        return std::nullopt;
    // One byte past the header's limit: leseKopf sees whether the file goes on.
    std::array<std::uint8_t, KopfGrenze + 1> puffer{};
    const std::size_t n = liesAb(datei.fd(), puffer);
    return leseKopf(std::string_view(reinterpret_cast<const char*>(puffer.data()), n));
}

bool nurZiffern(std::string_view text, std::size_t anzahl)
{
    return text.size() == anzahl && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The store's number in a name "flug-N-YYYYMMDD-HHMMSS-mmm[-k].txt"; 0 for any other name (the
// older "flug-YYYYMMDD-HHMMSS-mmm.txt" among them).
std::uint64_t folgeAus(std::string_view name)
{
    if (!name.starts_with(Vorsilbe) || !name.ends_with(Endung))
        return 0;
    name = name.substr(Vorsilbe.size(), name.size() - Vorsilbe.size() - Endung.size());
    std::vector<std::string_view> teile;
    for (std::size_t strich; (strich = name.find('-')) != std::string_view::npos; name.remove_prefix(strich + 1))
        teile.push_back(name.substr(0, strich));
    teile.push_back(name);
    if (teile.size() < 4 || teile[0].empty() || teile[0].size() > FolgeStellen || !nurZiffern(teile[0], teile[0].size()) ||
        !nurZiffern(teile[1], 8) || !nurZiffern(teile[2], 6) || !nurZiffern(teile[3], 3))
        return 0;
    std::uint64_t folge = 0;
    std::from_chars(teile[0].data(), teile[0].data() + teile[0].size(), folge);
    return folge;
}

// Newest first: by the store's number; of the older names without one, the one written later
// (its name is longer or greater, as the date in it counts).
bool neuerAls(const Eintrag& a, const Eintrag& b)
{
    if (a.folge != b.folge)
        return a.folge > b.folge;
    const std::string na = a.datei.filename().string(), nb = b.datei.filename().string();
    if (na.size() != nb.size())
        return na.size() > nb.size();
    return na > nb;
}

bool zaehltAlsBest(const Kopf& k)
{
    return k.ergebnis.ausgang == Ausgang::Gewonnen && k.geprueft && !k.sha256.empty();
}

// The flights holding a best, per level; siege newest first, each a checked win.
struct Beste {
    const Eintrag* geld = nullptr;
    const Eintrag* zeit = nullptr;
};
std::map<std::string, Beste> besteJeLevel(const std::vector<Eintrag>& siege)
{
    std::map<std::string, Beste> beste;
    for (auto it = siege.rbegin(); it != siege.rend(); ++it) {
        Beste& b = beste[it->kopf.sha256];
        if (!b.geld || it->kopf.ergebnis.geld > b.geld->kopf.ergebnis.geld)
            b.geld = &*it;
        if (!b.zeit || it->kopf.ergebnis.takte < b.zeit->kopf.ergebnis.takte)
            b.zeit = &*it;
    }
    return beste;
}

// 7, "2025-06-01T10:20:30.123Z" -> "flug-000007-20250601-102030-123"
std::string dateinameAus(std::uint64_t folge, const std::string& datum)
{
    std::string nummer = std::to_string(folge);
    if (nummer.size() < 6)
        nummer.insert(0, 6 - nummer.size(), '0');
    std::string name = std::string(Vorsilbe) + nummer + "-";
    for (const char c : datum) {
        if (c >= '0' && c <= '9')
            name += c;
        else if (c == 'T' || c == '.')
            name += '-';
    }
    return name;
}

// The highest number the store gave a file in the folder, whatever the file holds.
std::uint64_t hoechsteFolge(const std::filesystem::path& ordner)
{
    std::uint64_t hoechste = 0;
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
        hoechste = std::max(hoechste, folgeAus(it->path().filename().string()));
    return hoechste;
}

// A name no other writer picks: this process's id and a random part.
std::string eigenerName()
{
    static constexpr char Zeichen[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device quelle;
    std::mt19937 zufall(quelle());
    std::uniform_int_distribution<std::size_t> wahl(0, sizeof Zeichen - 2);
    std::string name = std::to_string(::getpid()) + "-";
    for (int i = 0; i < 12; ++i)
        name += Zeichen[wahl(zufall)];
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
    if (k.ergebnis.takte > MaxPruefTakte)
        return false;
    const std::optional<Flug> nachgespielt = spieleNach(std::move(*skript.folge), k.ergebnis.takte + 1);
    return nachgespielt && nachgespielt->kopf.ergebnis == k.ergebnis;
}

bool bestaetigeSieg(const std::string_view text, const std::filesystem::path& pfad)
{
    const std::optional<Kopf> k = leseKopf(text);
    if (!k || k->ergebnis.ausgang != Ausgang::Gewonnen || k->sha256.empty() || k->ergebnis.takte > MaxPruefTakte)
        return false;
    GelesenesSkript skript = leseSkript(text, pfad.string(), pfad.parent_path());
    if (!skript.folge)
        return false;
    // The recorder notes the SHA-256 of the level file as the game starts: the same means the same level.
    const std::optional<Flug> nachgespielt = spieleNach(std::move(*skript.folge), k->ergebnis.takte + 1);
    return nachgespielt && nachgespielt->kopf.ergebnis == k->ergebnis && nachgespielt->kopf.sha256 == k->sha256;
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
    // Written whole under a name of its own first, then given the next free number: a name is
    // taken only where none is, so that another game ended at the same moment (another window on
    // the same folder) takes the next number instead of replacing this one.
    const std::string text = skriptText(flug);
    const std::filesystem::path entwurf = ordner_ / (std::string(TempVorsilbe) + "flug-" + eigenerName());
    if (const std::optional<std::string> grund = schreiber_(entwurf, text)) {
        s.fehler = *grund;
        return s;
    }
    std::uint64_t folge = hoechsteFolge(ordner_) + 1;
    std::filesystem::path datei;
    for (;;) {
        datei = ordner_ / (dateinameAus(folge++, flug.kopf.datum) + std::string(Endung));
        const int grund = benenneOhneErsetzen(entwurf, datei);
        if (grund == 0)
            break;
        if (grund != EEXIST) {
            s.fehler = "cannot rename to " + datei.string() + ": " + std::strerror(grund);
            std::filesystem::remove(entwurf, fehler);
            return s;
        }
    }
    if (zaehltAlsBest(flug.kopf)) {
        const std::vector<Eintrag> siege = bestaetigteSiege(bisher);
        merkeGeprueft(sha256(text));
        const std::map<std::string, Beste> beste = besteJeLevel(siege);
        const auto it = beste.find(flug.kopf.sha256);
        s.neuesGeld = it == beste.end() || flug.kopf.ergebnis.geld > it->second.geld->kopf.ergebnis.geld;
        s.neueZeit = it == beste.end() || flug.kopf.ergebnis.takte < it->second.zeit->kopf.ergebnis.takte;
    }
    s.eintrag = Eintrag{datei, flug.kopf, folge - 1};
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
            liste.push_back({it->path(), std::move(*kopf), folgeAus(name)});
    }
    std::sort(liste.begin(), liste.end(), neuerAls);
    return liste;
}

std::vector<Bestleistung> Flugbuch::bestleistungen() const
{
    const std::vector<Eintrag> siege = bestaetigteSiege(fluege());
    std::vector<Bestleistung> liste;
    const std::map<std::string, Beste> beste = besteJeLevel(siege);
    for (const Eintrag& e : siege) {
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
    const std::vector<Eintrag> siege = bestaetigteSiege(fluege());
    const std::map<std::string, Beste> beste = besteJeLevel(siege);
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
    const std::vector<Eintrag> siege = bestaetigteSiege(alle);
    for (const auto& [sha, b] : besteJeLevel(siege)) {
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

void Flugbuch::ladeGeprueft() const
{
    if (geprueft_)
        return;
    geprueft_.emplace();
    const Dateiinhalt liste = leseDatei((ordner_ / PruefDatei).string(), MaxPruefDatei);
    std::string_view rest = liste.bytes;
    if (liste.fehler != Dateiinhalt::Fehler::Keiner || !rest.starts_with(PruefKennung))
        return;
    while (!rest.empty()) {
        const std::size_t ende = rest.find('\n');
        const std::string_view zeile = rest.substr(0, ende);
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (zeile.size() == 64 && zeile.find_first_not_of("0123456789abcdef") == std::string_view::npos)
            geprueft_->insert(std::string(zeile));
    }
}

void Flugbuch::schreibeGeprueft() const
{
    std::string text = std::string(PruefKennung) + "\n";
    for (const std::string& s : *geprueft_)
        text += s + "\n";
    // Only a time saver: a list that can't be written means wins are played once more next time.
    schreiber_(ordner_ / PruefDatei, text);
}

std::vector<Eintrag> Flugbuch::bestaetigteSiege(const std::vector<Eintrag>& fluege) const
{
    ladeGeprueft();
    std::vector<Eintrag> siege;
    std::set<std::string> bestaetigt;
    for (const Eintrag& e : fluege) {
        if (!zaehltAlsBest(e.kopf))
            continue;
        const Dateiinhalt datei = leseDatei(e.datei.string(), Skriptfolge::MaxGroesse);
        if (datei.fehler != Dateiinhalt::Fehler::Keiner)
            continue;
        std::string sha = sha256(datei.bytes);
        if (abgelehnt_.contains(sha))
            continue;
        if (!geprueft_->contains(sha) && !bestaetigeSieg(datei.bytes, e.datei)) {
            abgelehnt_.insert(std::move(sha));
            continue;
        }
        bestaetigt.insert(std::move(sha));
        siege.push_back(e);
    }
    // The list holds the checked wins in the folder: those found now, no others.
    if (bestaetigt != *geprueft_) {
        *geprueft_ = std::move(bestaetigt);
        schreibeGeprueft();
    }
    return siege;
}

void Flugbuch::merkeGeprueft(const std::string& sha) const
{
    ladeGeprueft();
    if (geprueft_->insert(sha).second)
        schreibeGeprueft();
}

} // namespace quorvel::rekorde
