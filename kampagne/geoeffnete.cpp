// The levels a player opened once from elsewhere ("Level laden", the command line): a small file, written atomically.
#include "geoeffnete.h"

#include "level/datei.h"
#include "level/atomar.h"
#include "skript/skript.h"
#include "skript/zeilentext.h"

#include <algorithm>
#include <system_error>

namespace quorvel::kampagne {
namespace {

constexpr std::string_view Kopfzeile = "# Quorvel: Levels, die einmal geöffnet wurden (das neueste zuerst)";
// Hoechstens paths of at most a few KiB each; a longer file is read only this far.
constexpr std::uint64_t MaxGroesse = 256u << 10;

// Absolute, and a line of the file as it is: no line break, no blank at its ends.
bool behaltbar(const std::filesystem::path& pfad)
{
    return pfad.is_absolute() && skript::istLadepfad(pfad.string());
}

} // namespace

GeoeffneteLevels::GeoeffneteLevels(std::filesystem::path datei, Schreiber schreiber)
    : datei_(std::move(datei))
    , schreiber_(schreiber ? std::move(schreiber) : Schreiber(schreibeAtomar))
{
}

std::vector<std::filesystem::path> GeoeffneteLevels::liste() const
{
    if (datei_.empty())
        return {};
    const std::string text = leseDatei(datei_.string(), MaxGroesse, Uebergroesse::Anfang).bytes;
    std::vector<std::filesystem::path> pfade;
    std::string_view rest = text;
    while (!rest.empty() && pfade.size() < Hoechstens) {
        const std::size_t ende = rest.find('\n');
        const std::string_view zeile = trimmeZeile(rest.substr(0, ende));
        rest = ende == std::string_view::npos ? std::string_view() : rest.substr(ende + 1);
        if (zeile.empty() || zeile.starts_with('#'))
            continue;
        std::filesystem::path pfad{std::string(zeile)};
        if (behaltbar(pfad) && std::find(pfade.begin(), pfade.end(), pfad) == pfade.end())
            pfade.push_back(std::move(pfad));
    }
    return pfade;
}

std::optional<std::string> GeoeffneteLevels::merke(const std::filesystem::path& level)
{
    const std::filesystem::path pfad = level.lexically_normal();
    if (!behaltbar(pfad))
        return std::nullopt;
    const std::vector<std::filesystem::path> bisher = liste();
    if (!bisher.empty() && bisher.front() == pfad)
        return std::nullopt;
    std::vector<std::filesystem::path> neu{pfad};
    for (const std::filesystem::path& p : bisher) {
        std::error_code fehler;
        if (neu.size() < Hoechstens && p != pfad && std::filesystem::exists(p, fehler))
            neu.push_back(p);
    }
    std::string text = std::string(Kopfzeile) + "\n";
    for (const std::filesystem::path& p : neu)
        text += p.string() + "\n";
    if (datei_.empty())
        return std::string("no file for the levels opened");
    std::error_code fehler;
    std::filesystem::create_directories(datei_.parent_path(), fehler);
    if (fehler)
        return "cannot create the folder " + datei_.parent_path().string() + ": " + fehler.message();
    return schreiber_(datei_, text);
}

} // namespace quorvel::kampagne
