// The difficulty table: each level read, its par flight's ticks counted, its tight places measured.
#include "tabelle.h"

#include "game/physik.h"
#include "level/datei.h"
#include "level/kampagne.h"
#include "level/leveldatei.h"
#include "level/levelinfo.h"
#include "level/levelleser.h"
#include "levelbau/messen.h"

#include <cstdio>
#include <string>

namespace quorvel::levelbau {
namespace {

namespace fs = std::filesystem;

// druckeSchwierigkeiten has levelDateien turn the targets into one list of level files, then reads
// each with its par script and prints its row. Whatever can't be read goes to fehler and clears
// the shared flag gut, but the run goes on, so the table still holds every level that could be
// read.
std::string zahl(const char* format, double wert)
{
    // snprintf cuts the text at 31 characters and the closing null, so an overlong number is
    // shortened instead of overrunning the buffer.
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

std::string von(int pad) { return pad == 0 ? "start" : std::to_string(pad); }

// The levels to measure: a folder's campaign, or the level files named.
std::vector<fs::path> levelDateien(const std::vector<fs::path>& ziele, std::ostream& fehler, bool& gut)
{
    std::vector<fs::path> dateien;
    for (const fs::path& ziel : ziele) {
        std::error_code fehlerCode;
        // With the error code this call doesn't throw. A path that doesn't exist is no folder, so
        // it joins the list as a level file and is reported when reading it fails.
        if (!fs::is_directory(ziel, fehlerCode)) {
            dateien.push_back(ziel);
            continue;
        }
        const Kampagne kampagne = leseKampagne(ziel.string());
        // Problems in the campaign don't end the work: the levels it did yield are still listed
        // below.
        for (const Kampagnenproblem& p : kampagne.probleme) {
            fehler << (ziel / "kampagne.txt").string() << ":" << p.zeile << ": " << p.text << '\n';
            gut = false;
        }
        for (const Kapitel& kapitel : kampagne.kapitel)
            for (const Kampagnenlevel& level : kapitel.level)
                dateien.push_back(ziel / (level.basisname + ".qv"));
    }
    return dateien;
}

} // namespace

int druckeSchwierigkeiten(const std::vector<fs::path>& ziele, std::ostream& aus, std::ostream& fehler)
{
    bool gut = true;
    const std::vector<fs::path> dateien = levelDateien(ziele, fehler, gut);
    aus << "| # | level | chapter | par flight | narrowest passage | room beside a pad | room above a pad | difficulty |\n"
           "|---|---|---|---|---|---|---|---|\n";
    int nummer = 0;
    for (const fs::path& datei : dateien) {
        const Dateiinhalt level = leseDatei(datei.string(), Leveldatei::MaxGroesse);
        // "levels/NAME.qv" leads to "levels/NAME-par.txt".
        const fs::path parDatei = datei.parent_path() / (datei.stem().string() + "-par.txt");
        const Dateiinhalt par = leseDatei(parDatei.string(), Leveldatei::MaxGroesse);
        const std::optional<std::int64_t> takte = skriptTakte(par.bytes);
        if (level.fehler != Dateiinhalt::Fehler::Keiner || par.fehler != Dateiinhalt::Fehler::Keiner || !takte) {
            // One message a level: an unreadable level hides the state of its par flight, and a
            // par script whose ticks can't be counted is reported like one that can't be read.
            fehler << (level.fehler != Dateiinhalt::Fehler::Keiner ? "cannot read " + datei.string()
                                                                    : "no par flight in " + parDatei.string())
                   << '\n';
            gut = false;
            continue;
        }
        const LevelInfo info = leseLevelInfo(level.bytes);
        const Messung m = miss(leseLevelInhalt(level.bytes));
        // The number rises only here, past the continue, so skipped levels leave no gap: with the
        // second of three unreadable, the rows are 1 and 2.
        aus << "| " << ++nummer << " | `" << datei.stem().string() << "` " << info.name << " | " << info.kapitel << " | "
            << zahl("%.2f s", static_cast<double>(*takte) / TakteProSekunde) << " (" << *takte << " ticks) | "
            << m.engstelle.spielraum << " px, " << von(m.engstelle.von) << " → " << m.engstelle.nach << " | "
            << m.daneben.daneben << " px, pad " << m.daneben.pad << " | " << m.darueber.darueber << " px, pad "
            << m.darueber.pad << " | " << zahl("%.1f", schwierigkeit(*takte, m)) << " |\n";
    }
    return gut ? 0 : 1;
}

} // namespace quorvel::levelbau
