// Making a level pack from level files on disk: the files read whole, pictures named so that the pack can hold them.
#include "paketbau.h"

#include "leveldokument.h"

#include "level/bildpfad.h"
#include "level/datei.h"
#include "rekorde/nachspielen.h"
#include "rekorde/sha256.h"
#include "rekorde/skriptfolge.h"

#include <filesystem>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;
using Art = Paketbaufehler::Art;

// Pictures and scripts are refused above this size; the pack would refuse them too.
constexpr std::uint64_t MaxDateiGroesse = paket::Grenzen{}.bytesJeEintrag;

std::optional<std::string> lies(const fs::path& pfad, std::uint64_t max)
{
    Dateiinhalt inhalt = leseDatei(pfad.string(), max);
    if (inhalt.fehler != Dateiinhalt::Fehler::Keiner)
        return std::nullopt;
    return std::move(inhalt.bytes);
}

// Adds a file the pack may already hold under that name: the same bytes are kept once, other
// bytes of one name get a name of their own before them. The name the file has in the pack.
std::string fuegeHinzu(paket::Paket& p, std::string name, std::string bytes, const std::string& vorsilbe)
{
    for (int versuch = 0;; ++versuch) {
        const paket::Eintrag* da = p.eintrag(name);
        if (!da || da->bytes == bytes)
            break;
        name = vorsilbe + (versuch ? std::to_string(versuch + 1) + "-" : "") + name;
    }
    if (!p.eintrag(name))
        p.eintraege.push_back({name, std::move(bytes)});
    return name;
}

// Whether the script, played through the rules from the level's folder, wins that level: its first
// game, on the level's file (which the pack holds beside the script under the same name) with
// those bytes. A flight longer than an hour of play is no win.
bool gewinnt(const std::string& skript, const fs::path& level, const std::string& sha256)
{
    rekorde::GelesenesSkript gelesen = rekorde::leseSkript(skript, "skript", level.parent_path());
    if (!gelesen.folge)
        return false;
    const std::optional<rekorde::Flug> flug = rekorde::spieleNach(std::move(*gelesen.folge), 72000);
    return flug && flug->kopf.ergebnis.ausgang == rekorde::Ausgang::Gewonnen && flug->kopf.sha256 == sha256 &&
           fs::path(flug->levelPfad).filename() == level.filename();
}

} // namespace

std::string beschreibe(const Paketbaufehler& f)
{
    switch (f.art) {
    case Art::LevelUnlesbar: return f.datei + " can't be read as a level";
    case Art::BildFehlt: return "the picture " + f.datei + " is missing or can't be read";
    case Art::NameDoppelt: return "two levels are named " + f.datei;
    case Art::Paket: return paket::beschreibe(f.paket);
    }
    return f.datei;
}

std::variant<paket::Paket, Paketbaufehler> baueLevelpaket(const std::vector<std::string>& levelPfade,
                                                          const std::string& kennung, const std::string& name,
                                                          const std::string& autor,
                                                          std::vector<std::string>* weggelassen)
{
    paket::Paket p;
    p.manifest.kennung = kennung;
    p.manifest.name = name;
    p.manifest.autor = autor;
    for (const std::string& pfad : levelPfade) {
        const fs::path level(pfad);
        const std::string datei = level.filename().string();
        std::optional<std::string> bytes = lies(level, MaxLevelGroesse);
        if (!bytes)
            return Paketbaufehler{Art::LevelUnlesbar, pfad};
        if (p.eintrag(datei))
            return Paketbaufehler{Art::NameDoppelt, datei};
        const std::string sha256 = rekorde::sha256(*bytes); // of the level the scripts are flown on
        LevelDokument dokument(*bytes);
        if (const std::string bitmap = dokument.inhalt().bitmap; !bitmap.empty()) {
            const std::string bild = bildPfad(pfad, bitmap);
            std::optional<std::string> bildBytes = istDatei(bild) ? lies(bild, MaxDateiGroesse) : std::nullopt;
            if (!bildBytes)
                return Paketbaufehler{Art::BildFehlt, bild};
            const std::string imPaket = fuegeHinzu(p, fs::path(bild).filename().string(), std::move(*bildBytes),
                                                   level.stem().string() + "-");
            if (imPaket != bitmap) {
                dokument.setzeBitmap(imPaket);
                bytes = dokument.bytes();
            }
        }
        p.eintraege.push_back({datei, std::move(*bytes)});
        p.manifest.level.push_back({datei, dokument.name()}); // the name the level chooser shows
        for (const char* endung : {"-sieg.txt", "-par.txt"}) {
            const fs::path skript = level.parent_path() / (level.stem().string() + endung);
            if (!istDatei(skript.string()))
                continue;
            std::optional<std::string> skriptBytes = lies(skript, MaxDateiGroesse);
            if (!skriptBytes)
                return Paketbaufehler{Art::LevelUnlesbar, skript.string()};
            // Only the picture's name may differ in the pack: the rules fly the same level.
            if (!gewinnt(*skriptBytes, level, sha256)) {
                if (weggelassen)
                    weggelassen->push_back(skript.filename().string());
                continue;
            }
            p.eintraege.push_back({skript.filename().string(), std::move(*skriptBytes)});
        }
    }
    return p;
}

std::optional<Paketbaufehler> schreibeLevelpaket(const std::string& pfad, const std::vector<std::string>& levelPfade,
                                                 const std::string& name, const std::string& autor,
                                                 std::vector<std::string>* weggelassen)
{
    std::variant<paket::Paket, Paketbaufehler> p = baueLevelpaket(
        levelPfade, paket::kennungAus(fs::path(pfad).stem().string()), name, autor, weggelassen);
    if (auto* fehler = std::get_if<Paketbaufehler>(&p))
        return *fehler;
    if (std::optional<paket::Paketfehler> fehler = paket::schreibePaketDatei(pfad, std::get<paket::Paket>(p)))
        return Paketbaufehler{Art::Paket, "", *fehler};
    return std::nullopt;
}

} // namespace quorvel::editor
