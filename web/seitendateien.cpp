// Files the page hands to the session: the background pictures the browser decoded, the picture a level needs, records flown elsewhere finding their level here.
#include "seitendateien.h"

#include "bild/bildpruefung.h"
#include "level/bildpfad.h"
#include "level/datei.h"
#include "level/levelleser.h"
#include "rekorde/nachspielen.h"
#include "rekorde/sha256.h"
#include "rekorde/skriptfolge.h"

#include <algorithm>

namespace quorvel::web {
namespace {

// The reason for a failure is dropped: the caller only needs to know whether there is text.
std::optional<std::string> leseDatei(const std::string& pfad)
{
    std::string fehler;
    return rekorde::leseSkriptdatei(pfad, fehler);
}

} // namespace

// Looks only among the pictures laid down, never on disk, so the path must be spelled exactly as
// it was for lege().
BildErgebnis Bildablage::hole(const std::string& pfad) const
{
    const auto it = bilder_.find(pfad);
    if (it == bilder_.end())
        return BildErgebnis{nullptr, "Cannot open file " + pfad};
    return it->second;
}

// Nothing means there is no picture to prepare; a result without fehler means the browser still
// has to decode it; one with fehler is already decided.
std::optional<Bildbedarf> bildbedarf(const std::string& levelPfad)
{
    const std::optional<std::string> text = leseDatei(levelPfad);
    if (!text)
        return std::nullopt;
    const LevelInhalt inhalt = leseLevelInhalt(*text);
    if (inhalt.bitmap.empty())
        return std::nullopt;
    Bildbedarf bedarf{bildPfad(levelPfad, inhalt.bitmap), std::nullopt};
    if (!istDatei(bedarf.pfad))
        return std::nullopt;
    // The kind comes from the file's ending alone; the contents are first looked at by the check
    // before decoding.
    const Bildart art = artZurEndung(endungVon(bedarf.pfad));
    if (art == Bildart::unbekannt) {
        bedarf.fehler = "Unknown picture file extension (." + std::string(endungVon(bedarf.pfad)) + ")";
        return bedarf;
    }
    if (art == Bildart::metafile) {
        bedarf.fehler = ungueltigText(art);
        return bedarf;
    }
    // Filled in by the opening call and needed by the check, so the file must be opened first.
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(bedarf.pfad, groesse);
    if (datei.fd() < 0)
        bedarf.fehler = "Cannot open file " + bedarf.pfad;
    else
        bedarf.fehler = pruefeVorDemDekodieren(datei, art, groesse);
    return bedarf;
}

std::string verorteSkript(const std::string& text, const std::vector<std::filesystem::path>& levelOrdner)
{
    const std::optional<std::string> sha = rekorde::leseLevelSha(text);
    std::string ergebnis;
    // Line by line, each given back with its '\n' (a last line without one gets it too).
    for (std::size_t naechste = 0; naechste < text.size();) {
        // Without a further '\n' the end is text.size(), and naechste one past it ends the loop:
        // "a\nb" gives the lines "a" and "b" and returns "a\nb\n".
        const std::size_t ende = std::min(text.find('\n', naechste), text.size());
        std::string zeile = text.substr(naechste, ende - naechste);
        naechste = ende + 1;
        const std::size_t anfang = zeile.find_first_not_of(" \t");
        if (anfang != std::string::npos && zeile.compare(anfang, 5, "load ") == 0) {
            std::string pfad = zeile.substr(anfang + 5);
            // A record with CRLF line ends would otherwise keep '\r' in the file name and match no
            // file.
            while (!pfad.empty() && (pfad.back() == '\r' || pfad.back() == ' ' || pfad.back() == '\t'))
                pfad.pop_back();
            const std::filesystem::path p(pfad);
            // Relative paths and files that exist stay untouched, even when their hash differs
            // from the header's.
            if (p.is_absolute() && !istDatei(pfad)) {
                for (const std::filesystem::path& ordner : levelOrdner) {
                    const std::filesystem::path hier = ordner / p.filename();
                    // The first folder that fits wins: "/alt/a.lev" is tried as "a.lev" in each.
                    // The header's one hash applies to every load line; a file that can't be
                    // hashed doesn't match.
                    if (istDatei(hier.string()) && (!sha || rekorde::sha256VonDatei(hier.string()) == *sha)) {
                        zeile = "load " + hier.string();
                        break;
                    }
                }
            }
        }
        ergebnis += zeile + "\n";
    }
    return ergebnis;
}

// Repeated loads stay repeated; a script that can't be parsed gives an empty list, just like one
// that loads nothing.
std::vector<std::string> geladeneLevel(const std::string& text, const std::filesystem::path& ordner)
{
    std::vector<std::string> level;
    rekorde::GelesenesSkript gelesen = rekorde::leseSkript(text, "skript", ordner);
    if (!gelesen.folge)
        return level;
    // Key commands have no menue and so fail the comparison; a load without a path is skipped too.
    while (const std::optional<skript::Skriptbefehl> b = gelesen.folge->naechster())
        if (b->menue == Befehl::Levelladen && b->pfad)
            level.push_back(*b->pfad);
    return level;
}

} // namespace quorvel::web
