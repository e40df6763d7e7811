// quorvel-autopilot: flies a level's whole route with the arrow keys and writes the replay script.
//
// A level maker's helper: it plays the level through the game's own rules and
// prints a script that quorvel-replay can play back, or says where it failed.
// The pilot is simple: climb to a cruising height, fly over the target pad,
// sink slowly onto it. Levels whose pads hide under overhangs need waypoints.
#include "game/spiel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace quorvel;

struct Tasten {
    bool links = false, rechts = false, hoch = false;
    std::string text() const
    {
        std::string t = std::string(links ? "L" : "") + (rechts ? "R" : "") + (hoch ? "U" : "");
        return t.empty() ? "-" : t;
    }
    bool operator==(const Tasten&) const = default;
};

class PilotUmgebung final : public Umgebung {
public:
    void spieleSound(int) override {}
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
    BildErgebnis ladeBild(const std::string&) override { return {std::make_shared<Bild>(), ""}; }
    void beende() override {}

    Tasten tasten;
    std::string level;
    std::string fehler;
    int abstuerze = 0;
    bool gewonnen = false;
};

struct Einstellung {
    int reiseHoehe = 40;   // taxi top while cruising between pads
    double sinkGeschw = 1.2; // speed onto the pad
};

// The keys for this tick, from the taxi's state and its target pad.
Tasten steuere(const Spiel& spiel, const Einstellung& e)
{
    const Anzeige& a = spiel.anzeige();
    const Spielzustand& z = spiel.zustand();
    const Punkt pad = a.pad(z.Ziel);
    const int zielX = pad.left + (PadBreite - TaxiBreite) / 2;
    const int landeY = pad.top - TaxiHoehe;
    const int dx = zielX - a.taxi.left;
    const bool ueberPad = std::abs(dx) <= 8 && std::abs(z.GeschwX) < 1.0;
    const bool hochGenug = a.taxi.top <= e.reiseHoehe + 8 || a.taxi.top <= landeY - 10;

    Tasten t;
    double wunschVy;
    if (ueberPad) {
        wunschVy = std::clamp((landeY - a.taxi.top) * 0.08, 0.7, e.sinkGeschw);
    } else {
        const int zielY = std::min(e.reiseHoehe, landeY - 10);
        wunschVy = std::clamp((zielY - a.taxi.top) * 0.1, -2.5, 2.0);
    }
    if (z.GeschwY > wunschVy || (z.Gelandet && !ueberPad))
        t.hoch = true;

    if (hochGenug || ueberPad) {
        // The taxi moves only once its speed rounds to a whole pixel.
        const double betrag = std::abs(dx) <= 2 ? 0.0 : std::clamp(std::abs(dx) * 0.12, 0.7, 3.5);
        const double wunschVx = dx < 0 ? -betrag : betrag;
        if (z.GeschwX < wunschVx - 0.25)
            t.rechts = true;
        else if (z.GeschwX > wunschVx + 0.25)
            t.links = true;
    } else if (z.GeschwX > 0.3) {
        t.links = true;
    } else if (z.GeschwX < -0.3) {
        t.rechts = true;
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: quorvel-autopilot LEVEL.qv [CRUISE_TOP] [SCRIPT_LEVEL_PATH]\n"
                     "Prints a replay script that wins LEVEL.qv, or fails with exit status 1.\n";
        return 2;
    }
    Einstellung einstellung;
    if (argc >= 3)
        einstellung.reiseHoehe = std::atoi(argv[2]);
    const std::string levelImSkript = argc >= 4 ? argv[3] : std::filesystem::path(argv[1]).filename().string();

    PilotUmgebung umgebung;
    umgebung.level = argv[1];
    Spiel spiel(umgebung);
    spiel.Levelladen1Click();
    if (!spiel.anzeige().menue.spielstarten) {
        std::cerr << "the level does not load: " << umgebung.fehler << '\n';
        return 1;
    }
    spiel.Spielstarten1Click();

    std::vector<std::pair<Tasten, int>> folge;
    for (int takt = 0; takt < 20 * 60 * 10 && !umgebung.gewonnen; ++takt) {
        umgebung.tasten = steuere(spiel, einstellung);
        spiel.Timer1Timer();
        if (std::getenv("QUORVEL_PILOT_SPUR"))
            std::cerr << takt << ' ' << spiel.anzeige().taxi.left << ',' << spiel.anzeige().taxi.top << " v "
                      << spiel.zustand().GeschwX << ',' << spiel.zustand().GeschwY << ' ' << umgebung.tasten.text() << '\n';
        if (umgebung.abstuerze > 0) {
            std::cerr << "crashed on tick " << takt + 1 << " at " << spiel.anzeige().taxi.left << ","
                      << spiel.anzeige().taxi.top << " flying to pad " << spiel.zustand().Ziel << '\n';
            return 1;
        }
        if (!folge.empty() && folge.back().first == umgebung.tasten)
            ++folge.back().second;
        else
            folge.push_back({umgebung.tasten, 1});
    }
    if (!umgebung.gewonnen) {
        std::cerr << "no win within ten minutes; stuck flying to pad " << spiel.zustand().Ziel << '\n';
        return 1;
    }
    std::cout << "# Flies the whole route of " << levelImSkript << " and wins.\n"
              << "load " << levelImSkript << "\nstart\n";
    for (const auto& [tasten, anzahl] : folge)
        std::cout << "tick " << anzahl << ' ' << tasten.text() << '\n';
    return 0;
}
