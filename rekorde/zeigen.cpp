// Whether a recorded flight can be shown: its script read and understood, its level still the file it was flown on.
#include "zeigen.h"

#include "flug.h"
#include "sha256.h"

#include <optional>

namespace quorvel::rekorde {
namespace {

// The level the script loads first, as watching it will load it.
std::optional<std::string> ersterLevel(Skriptfolge folge)
{
    while (const std::optional<skript::Skriptbefehl> b = folge.naechster())
        if (b->menue == Befehl::Levelladen && b->pfad)
            return b->pfad;
    return std::nullopt;
}

// The script file's text and what it says; no text when the file can't be read.
struct Skriptdatei {
    std::string text;
    GelesenesSkript gelesen;
};

Skriptdatei lies(const std::filesystem::path& pfad)
{
    std::string fehler;
    std::optional<std::string> text = leseSkriptdatei(pfad, fehler);
    if (!text)
        return {{}, {std::nullopt, fehler}};
    std::error_code f;
    const std::filesystem::path absolut = std::filesystem::absolute(pfad, f);
    GelesenesSkript gelesen = leseSkript(*text, pfad.string(), (f ? pfad : absolut).parent_path());
    return {std::move(*text), std::move(gelesen)};
}

} // namespace

GelesenesSkript ladeSkript(const std::filesystem::path& pfad)
{
    return lies(pfad).gelesen;
}

std::variant<Skriptfolge, NichtZeigbar> pruefeZeigbar(const std::filesystem::path& pfad)
{
    Skriptdatei datei = lies(pfad);
    if (!datei.gelesen.folge)
        return NichtZeigbar{NichtZeigbar::Grund::Skriptfehler, datei.gelesen.fehler, {}, {}, datei.gelesen.zeile,
                            pfad.string()};
    Skriptfolge& folge = *datei.gelesen.folge;
    const std::string& text = datei.text;
    const std::optional<std::string> sha = leseLevelSha(text);
    if (!sha)
        return std::move(folge);
    const std::optional<std::string> level = ersterLevel(folge);
    const std::optional<std::string> jetzt = level ? sha256VonDatei(*level) : std::nullopt;
    if (jetzt == *sha)
        return std::move(folge);
    const std::optional<Kopf> kopf = leseKopf(text);
    const std::string name = kopf && !kopf->level.empty() ? kopf->level
                             : level ? std::filesystem::path(*level).filename().string() : "?";
    if (jetzt)
        return NichtZeigbar{NichtZeigbar::Grund::LevelGeaendert, {}, name, {}};
    return NichtZeigbar{NichtZeigbar::Grund::LevelFehlt, {}, name, level.value_or("")};
}

} // namespace quorvel::rekorde
