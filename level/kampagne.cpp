// Reading kampagne.txt and grouping its levels into chapters.
#include "kampagne.h"

#include "datei.h"
#include "profil.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace quorvel {
namespace {

// Why a name can't stand for a level file beside kampagne.txt; empty when it can.
std::string einwand(std::string_view name)
{
    if (name.size() > MaxKampagnenname)
        return "the name is longer than " + std::to_string(MaxKampagnenname) + " bytes";
    // front() needs a name that is not empty; leseKampagnenliste skips empty lines before it asks.
    if (name.front() == '.')
        return "a name must not start with '.'";
    for (const char c : name) {
        if (c == '/' || c == '\\')
            return "a name must not hold '/' or '\\': the levels stand beside kampagne.txt";
        // Without the cast, bytes from 0x80 up (UTF-8 letters) would be negative where char is
        // signed and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "a name must not hold control characters";
    }
    return {};
}

} // namespace

// Cuts text off line by line from the front. Each line that isn't blank ends up either in level or
// in probleme, with its number.
Kampagnenliste leseKampagnenliste(std::string_view text)
{
    Kampagnenliste liste;
    std::set<std::string, std::less<>> gesehen;
    // nummer also counts blank and comment lines, so that it matches what an editor shows.
    for (std::size_t nummer = 1; !text.empty(); ++nummer) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = text.substr(0, ende);
        // The last line may lack its newline; npos + 1 would wrap to 0, remove nothing and loop
        // for ever.
        text.remove_prefix(ende == std::string_view::npos ? text.size() : ende + 1);
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.remove_suffix(1);
        // The comment goes first, then the blanks, so "a ; b" leaves "a". Without a ';' find gives
        // npos and substr keeps the whole line.
        zeile = trimmeProfil(zeile.substr(0, zeile.find(';')));
        if (zeile.empty())
            continue;
        if (std::string warum = einwand(zeile); !warum.empty()) {
            liste.probleme.push_back({nummer, std::move(warum)});
        } else if (!gesehen.insert(std::string(zeile)).second) {
            // Names are compared byte for byte: "A1" and "a1" are two levels.
            liste.probleme.push_back({nummer, "the level " + std::string(zeile) + " is listed already"});
        } else {
            liste.level.push_back({std::string(zeile), nummer});
        }
    }
    return liste;
}

// Problems of the list come first, in line order, followed by those found while the level files
// are visited.
Kampagne leseKampagne(const std::string& ordner)
{
    Kampagne kampagne;
    const std::filesystem::path basis(ordner);
    const std::string datei = (basis / "kampagne.txt").string();
    const Dateiinhalt inhalt = leseDatei(datei, MaxKampagnendatei);
    if (inhalt.fehler != Dateiinhalt::Fehler::Keiner) {
        kampagne.probleme.push_back({0, inhalt.fehler == Dateiinhalt::Fehler::ZuGross
                                            ? datei + " is larger than " + std::to_string(MaxKampagnendatei) + " bytes"
                                            : "cannot read " + datei});
        return kampagne;
    }
    Kampagnenliste liste = leseKampagnenliste(inhalt.bytes);
    kampagne.probleme = std::move(liste.probleme);
    std::uint64_t groesse = 0;

    std::map<std::string, std::size_t> kapitelNummer; // a chapter's place in kampagne.kapitel
    for (const auto& [name, zeile] : liste.level) {
        const std::string pfad = (basis / (name + ".qv")).string();
        // Opened only to see that a regular file is there; the temporary descriptor is closed
        // again at the end of the condition.
        if (oeffneRegulaereDatei(pfad, groesse).fd() < 0) {
            kampagne.probleme.push_back({zeile, "the level " + name + " has no file " + pfad});
            continue;
        }
        LevelInfo info = leseLevelInfoDatei(pfad);
        // try_emplace stores the index the chapter is about to get, or finds the one it has.
        // Levels without a chapter share the empty name as their key. For chapters A, B, A the
        // third level finds index 0; 0 + 1 is not 2, so a problem is noted and the level still
        // joins A.
        const auto [eintrag, neu] = kapitelNummer.try_emplace(info.kapitel, kampagne.kapitel.size());
        if (neu)
            kampagne.kapitel.push_back({info.kapitel, {}});
        else if (eintrag->second + 1 != kampagne.kapitel.size())
            kampagne.probleme.push_back({zeile, "the level " + name + " of the chapter '" + info.kapitel +
                                                "' comes after the chapter '" + kampagne.kapitel.back().name +
                                                "' began: a chapter's levels stand together"});
        // info is moved last, because its kapitel is still needed for the lookup and the messages
        // above.
        kampagne.kapitel[eintrag->second].level.push_back({name, std::move(info)});
    }
    return kampagne;
}

} // namespace quorvel
