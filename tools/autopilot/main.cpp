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
#include "aufruf/befehlszeile.h"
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
#include <variant>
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

const aufruf::Programm Beschreibung{
    "quorvel-autopilot",
    {"[options] LEVEL.qv [SCRIPT_LEVEL_PATH]"},
    "Prints a replay script that wins LEVEL.qv, or fails with exit status 1 naming the leg that can't be\n"
    "flown. Exit status 2 for a wrong command line.",
    {
        {"wege", "FILE", "A level description whose \"weg\" lines name positions to pass on the way to a pad."},
        {"zeit", "SECONDS", "The time the search may take (default 60)."},
        {"speicher", "MB", "The memory the search may take (default 1024)."},
        {"bericht", "", "Print each leg's search on standard error."},
        {"bestzeit", "", "Search each leg in more, bolder ways and keep the fastest flight: a par flight."},
    },
    {{"LEVEL.qv", "The level to win."},
     {"SCRIPT_LEVEL_PATH", "The level's path as the script's load line names it (default: its file name)."}},
};

// The command line read, or what to print and the exit status.
std::variant<Aufruf, aufruf::Aufruf> leseAufruf(int argc, char** argv)
{
    const aufruf::Aufruf gelesen = aufruf::lies(Beschreibung, argc, argv);
    if (gelesen.art != aufruf::Aufruf::Art::Weiter)
        return gelesen;
    const auto falsch = [](const std::string& text) { return aufruf::fehler(Beschreibung.name, text); };
    Aufruf a;
    a.wegeDatei = gelesen.wert("wege");
    if (gelesen.gesetzt("zeit")) {
        const auto s = positiveZahl(gelesen.wert("zeit"));
        if (!s || *s > 1e7)
            return falsch("--zeit takes a number of seconds above 0, not '" + gelesen.wert("zeit") + "'.");
        a.budget.zeit = std::chrono::milliseconds(static_cast<std::int64_t>(std::ceil(*s * 1000)));
    }
    if (gelesen.gesetzt("speicher")) {
        const auto mb = positiveZahl(gelesen.wert("speicher"));
        if (!mb || *mb > 1e7)
            return falsch("--speicher takes a number of MB above 0, not '" + gelesen.wert("speicher") + "'.");
        a.budget.speicherBytes = static_cast<std::uint64_t>(*mb * (1 << 20));
    }
    a.bericht = gelesen.gesetzt("bericht");
    a.bestzeit = gelesen.gesetzt("bestzeit");
    const std::vector<std::string>& frei = gelesen.frei;
    if (frei.empty() || frei.size() > 2)
        return falsch("one level file and at most the level's path for the script, not " + std::to_string(frei.size())
                      + " arguments.");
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
    const std::variant<Aufruf, aufruf::Aufruf> gelesen = leseAufruf(argc, argv);
    if (const auto* antwort = std::get_if<aufruf::Aufruf>(&gelesen))
        return aufruf::gibAus(*antwort, std::cout, std::cerr);
    const Aufruf* aufruf = &std::get<Aufruf>(gelesen);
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
