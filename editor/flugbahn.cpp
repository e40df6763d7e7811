// Flying a key sequence on a level through the game's own rules, tick by tick.
#include "loesbarkeit.h"

#include "game/spiel.h"
#include "level/dateiumgebung.h"

#include <memory>

namespace quorvel::editor {
namespace {

// The game without a window: the keys of the current step, the level given, no picture; where the taxi landed to win.
class StilleUmgebung final : public DateiUmgebung {
public:
    StilleUmgebung() : DateiUmgebung([](const std::string&) { return BildErgebnis{std::make_shared<Bild>(), ""}; }) {}
    void spieleKlang(Klang) override {}
    void zeigeExplosion() override { ++abstuerze; }
    void friere(int) override {}
    void zeigeMeldung(const std::string&) override {}
    void zeigeGewinnfenster() override
    {
        // The game puts the taxi back to its start right after this: keep where it landed.
        gewonnen = true;
        landung = spiel->anzeige().taxi;
    }
    void zeigeFehler(const std::string&) override {}
    bool gedrueckt(Pfeil p) override
    {
        return p == Pfeil::Links ? tasten.links : p == Pfeil::Rechts ? tasten.rechts : tasten.hoch;
    }
    std::optional<std::string> waehleLevel() override { return level; }
    void beende() override {}

    replay::Tasten tasten;
    std::string level;
    const Spiel* spiel = nullptr;
    Punkt landung;
    int abstuerze = 0;
    bool gewonnen = false;
};

// More ticks than any flight worth drawing: half an hour of play.
constexpr std::int64_t MaxTakte = 20 * 60 * 30;

} // namespace

Flug fliegeNach(const std::string& levelPfad, const std::vector<Tastenschritt>& folge)
{
    StilleUmgebung umgebung;
    umgebung.level = levelPfad;
    Spiel spiel(umgebung);
    umgebung.spiel = &spiel;
    spiel.ladeLevel();
    spiel.starteSpiel();
    Flug flug;
    for (const Tastenschritt& schritt : folge) {
        umgebung.tasten = schritt.tasten;
        for (std::int64_t i = 0; i < schritt.takte && !umgebung.gewonnen; ++i) {
            if (static_cast<std::int64_t>(flug.bahn.size()) >= MaxTakte)
                break;
            spiel.tick();
            flug.bahn.push_back(umgebung.gewonnen ? umgebung.landung : spiel.anzeige().taxi);
        }
    }
    flug.gewonnen = umgebung.gewonnen;
    flug.abstuerze = umgebung.abstuerze;
    return flug;
}

} // namespace quorvel::editor
