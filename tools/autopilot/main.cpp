// quorvel-autopilot: searches a flight that wins a level and prints it as a replay script.
//
//   quorvel-autopilot LEVEL.qv [SCRIPT_LEVEL_PATH] [--wege FILE] [--zeit SECONDS] [--speicher MB] [--bericht]
//                     [--bestzeit]
//
// A level maker's helper. It searches the game's own rules, leg by leg, for keys
// that deliver all four passengers without losing a life, and prints a script
// that quorvel-replay plays back. When a leg can't be flown it exits with 1 and
// names the leg and the reason. The "weg" lines of FILE (a level description)
// are a hint: for a target pad, positions to pass on the way to it. With
// --bestzeit each leg is searched in more ways, bolder ones, and the fastest
// flight found is kept: a level's par flight.
#include "autopilot/autopilot.h"
#include "autopilot/simulator.h"
#include "bild/bildladen.h"
#include "level/leveldatei.h"
#include "levelbau/beschreibung.h"

#include <sys/stat.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quorvel;

struct Aufruf {
    std::string level;
    std::string levelImSkript;
    std::string wegeDatei;
    autopilot::Budget budget;
    bool bericht = false;
    bool bestzeit = false;
};

std::optional<double> positiveZahl(const std::string& text)
{
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size() || !std::isfinite(wert) || wert <= 0)
        return std::nullopt;
    return wert;
}

std::optional<Aufruf> leseAufruf(int argc, char** argv)
{
    Aufruf a;
    std::vector<std::string> frei;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool mitWert = i + 1 < argc;
        if (arg == "--wege" && mitWert) {
            a.wegeDatei = argv[++i];
        } else if (arg == "--zeit" && mitWert) {
            const auto s = positiveZahl(argv[++i]);
            if (!s || *s > 1e7)
                return std::nullopt;
            a.budget.zeit = std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(*s * 1000)));
        } else if (arg == "--speicher" && mitWert) {
            const auto mb = positiveZahl(argv[++i]);
            if (!mb || *mb > 1e7)
                return std::nullopt;
            a.budget.speicherBytes = static_cast<std::uint64_t>(*mb * (1 << 20));
        } else if (arg == "--bericht") {
            a.bericht = true;
        } else if (arg == "--bestzeit") {
            a.bestzeit = true;
        } else if (arg.starts_with("-")) {
            return std::nullopt;
        } else {
            frei.push_back(arg);
        }
    }
    if (frei.empty() || frei.size() > 2)
        return std::nullopt;
    a.level = frei[0];
    a.levelImSkript = frei.size() == 2 ? frei[1] : std::filesystem::path(frei[0]).filename().string();
    return a;
}

bool istLesbareDatei(const std::string& pfad)
{
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::ifstream(pfad).good();
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Aufruf> aufruf = leseAufruf(argc, argv);
    if (!aufruf) {
        std::cerr << "usage: quorvel-autopilot LEVEL.qv [SCRIPT_LEVEL_PATH] [--wege DESCRIPTION.txt]\n"
                     "                         [--zeit SECONDS] [--speicher MB] [--bericht] [--bestzeit]\n"
                     "Prints a replay script that wins LEVEL.qv, or fails with exit status 1 naming the leg\n"
                     "that can't be flown. Budget: 60 s and 1024 MB unless given.\n";
        return 2;
    }
    if (!istLesbareDatei(aufruf->level)) {
        std::cerr << "cannot read the level file " << aufruf->level << '\n';
        return 1;
    }
    if (const std::string fehler = autopilot::ladefehler(aufruf->level, ladeHintergrundbild); !fehler.empty()) {
        std::cerr << "the level does not load: " << fehler << '\n';
        return 1;
    }
    autopilot::Auftrag auftrag;
    auftrag.level = *Leveldatei(aufruf->level).inhalt();
    auftrag.budget = aufruf->budget;
    if (aufruf->bestzeit)
        auftrag.weitereArten = autopilot::artenFuerBestzeit();
    try {
        if (!aufruf->wegeDatei.empty())
            auftrag.wege = levelbau::leseWegpunkte(aufruf->wegeDatei);
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << '\n';
        return 1;
    }

    const autopilot::Suchergebnis ergebnis = autopilot::findeFlug(auftrag);
    if (const auto* fehl = std::get_if<autopilot::Fehlschlag>(&ergebnis)) {
        std::cerr << "the autopilot cannot win " << aufruf->level << ": " << fehl->text << '\n';
        return 1;
    }
    const auto& flug = std::get<autopilot::Siegflug>(ergebnis);
    if (aufruf->bericht)
        for (const autopilot::Beinbericht& b : flug.berichte)
            std::cerr << autopilot::beschreibe(b.teil) << ": " << b.takte << " ticks; " << b.stand.erweitert
                      << " states expanded, " << b.stand.gespeichert << " kept, " << (b.stand.bytes >> 20)
                      << " MB; cruising at " << b.art.reisegeschw << ", weight " << b.art.gewicht << '\n';
    std::cout << autopilot::skriptText(flug, aufruf->levelImSkript);
    return 0;
}
