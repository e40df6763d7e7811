// quorvel-autopilot: flies a level's whole route with the arrow keys and writes the replay script.
//
//   quorvel-autopilot LEVEL.qv [CRUISE_TOP] [SCRIPT_LEVEL_PATH] [--wege FILE]
//
// A level maker's helper: it plays the level through the game's own rules and
// prints a script that quorvel-replay can play back, or says where it failed.
// Without waypoints the pilot climbs to a cruising height, flies over the
// target pad and sinks onto it. Pads in caves, gaps or under overhangs need
// waypoints: the "weg" lines of FILE (a level description) give, for a
// target pad, the taxi positions to pass on the way there, and "reise Y"
// sets the cruising height (CRUISE_TOP overrides it). Before each tick
// the pilot looks ahead and never picks keys that lead into an obstacle.
#include "tools/levelbau/beschreibung.h"
#include "pilot.h"

#include "game/spiel.h"
#include "level/dateiumgebung.h"
#include "level/leveldatei.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace quorvel;
using autopilot::Tasten;

class PilotUmgebung final : public DateiUmgebung {
public:
    PilotUmgebung() : DateiUmgebung([](const std::string&) { return BildErgebnis{std::make_shared<Bild>(), ""}; }) {}
    void spieleKlang(Klang) override {}
    void zeigeExplosion() override { ++abstuerze; }
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override {}
    void zeigeGewinnfenster() override { gewonnen = true; }
    void zeigeFehler(const std::string& text) override { fehler = text; }
    bool gedrueckt(Pfeil p) override
    {
        return p == Pfeil::Links ? tasten.links : p == Pfeil::Rechts ? tasten.rechts : tasten.hoch;
    }
    std::optional<std::string> waehleLevel() override { return level; }
    void beende() override {}

    Tasten tasten;
    std::string level;
    std::string fehler;
    int abstuerze = 0;
    bool gewonnen = false;
};

struct Aufruf {
    std::string level;
    std::string levelImSkript;
    std::string wegeDatei;
    std::optional<int> reiseHoehe;
};

std::optional<Aufruf> leseAufruf(int argc, char** argv)
{
    Aufruf a;
    std::vector<std::string> frei;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--wege" && i + 1 < argc)
            a.wegeDatei = argv[++i];
        else if (arg.starts_with("-"))
            return std::nullopt;
        else
            frei.push_back(arg);
    }
    if (frei.empty() || frei.size() > 3)
        return std::nullopt;
    a.level = frei[0];
    if (frei.size() >= 2)
        a.reiseHoehe = std::atoi(frei[1].c_str());
    a.levelImSkript = frei.size() >= 3 ? frei[2] : std::filesystem::path(frei[0]).filename().string();
    return a;
}

// The waypoints per target pad, and a cruising height that the description may set.
std::map<int, std::vector<Punkt>> leseWege(const std::string& pfad, autopilot::Einstellung& einstellung)
{
    std::map<int, std::vector<Punkt>> wege;
    if (pfad.empty())
        return wege;
    const levelbau::PilotAngaben angaben = levelbau::lesePilotAngaben(levelbau::leseBeschreibungsdatei(pfad), pfad);
    for (const levelbau::Weg& weg : angaben.wege)
        wege[weg.pad].insert(wege[weg.pad].end(), weg.punkte.begin(), weg.punkte.end());
    if (angaben.reise)
        einstellung.reiseHoehe = *angaben.reise;
    return wege;
}

autopilot::Gelaende gelaendeVon(const std::string& levelPfad, const Spiel& spiel)
{
    autopilot::Gelaende g;
    Leveldatei datei(levelPfad);
    const std::shared_ptr<const LevelInhalt> inhalt = datei.inhalt();
    for (const Hindernis& h : inhalt->hindernisse)
        if (h.index <= inhalt->anzahl)
            g.hindernisse.push_back(h.rechteck);
    for (int n = 2; n <= 9; ++n)
        g.pads[n - 2] = spiel.anzeige().pad(n);
    return g;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Aufruf> aufruf = leseAufruf(argc, argv);
    if (!aufruf) {
        std::cerr << "usage: quorvel-autopilot LEVEL.qv [CRUISE_TOP] [SCRIPT_LEVEL_PATH] [--wege DESCRIPTION.txt]\n"
                     "Prints a replay script that wins LEVEL.qv, or fails with exit status 1.\n";
        return 2;
    }
    PilotUmgebung umgebung;
    umgebung.level = aufruf->level;
    Spiel spiel(umgebung);
    spiel.ladeLevel();
    if (!spiel.anzeige().menue.an(Befehl::Spielstarten)) {
        std::cerr << "the level does not load: " << umgebung.fehler << '\n';
        return 1;
    }
    autopilot::Einstellung einstellung;
    std::map<int, std::vector<Punkt>> wege;
    try {
        wege = leseWege(aufruf->wegeDatei, einstellung);
    } catch (const std::exception& fehler) {
        std::cerr << fehler.what() << '\n';
        return 1;
    }
    if (aufruf->reiseHoehe)
        einstellung.reiseHoehe = *aufruf->reiseHoehe;
    autopilot::Pilot pilot(gelaendeVon(aufruf->level, spiel), std::move(wege), einstellung);
    spiel.starteSpiel();

    const bool spur = std::getenv("QUORVEL_PILOT_SPUR") != nullptr;
    std::vector<std::pair<Tasten, int>> folge;
    for (int takt = 0; takt < 20 * 60 * 10 && !umgebung.gewonnen; ++takt) {
        const Spielzustand& z = spiel.zustand();
        const autopilot::Flug flug{spiel.anzeige().taxi, z.geschwX, z.geschwY, z.gelandet};
        umgebung.tasten = pilot.steuere(flug, z.ziel);
        spiel.tick();
        if (spur)
            std::cerr << takt << ' ' << spiel.anzeige().taxi.left << ',' << spiel.anzeige().taxi.top << " v "
                      << z.geschwX << ',' << z.geschwY << ' ' << replay::tastenWort(umgebung.tasten) << " -> "
                      << pilot.naechsterPunkt().left << ',' << pilot.naechsterPunkt().top << '\n';
        if (umgebung.abstuerze > 0) {
            std::cerr << "crashed on tick " << takt + 1 << " at " << spiel.anzeige().taxi.left << ","
                      << spiel.anzeige().taxi.top << " flying to pad " << spiel.zustand().ziel << '\n';
            return 1;
        }
        if (!folge.empty() && folge.back().first == umgebung.tasten)
            ++folge.back().second;
        else
            folge.push_back({umgebung.tasten, 1});
    }
    if (!umgebung.gewonnen) {
        std::cerr << "no win within ten minutes; stuck flying to pad " << spiel.zustand().ziel << " near "
                  << pilot.naechsterPunkt().left << "," << pilot.naechsterPunkt().top << '\n';
        return 1;
    }
    std::cout << "# Flies the whole route of " << aufruf->levelImSkript << " and wins.\n"
              << "load " << aufruf->levelImSkript << "\nstart\n";
    for (const auto& [tasten, anzahl] : folge)
        std::cout << "tick " << anzahl << ' ' << replay::tastenWort(tasten) << '\n';
    return 0;
}
