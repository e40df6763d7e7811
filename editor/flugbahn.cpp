// Flying a key sequence on a level through the game's own rules, tick by tick.
#include "loesbarkeit.h"

#include "game/spiel.h"
#include "skript/stillewelt.h"

namespace quorvel::editor {
namespace {

// The game without a window: the keys of the current step, no picture; where the taxi landed to win.
class FlugUmgebung final : public skript::StilleWelt {
public:
    explicit FlugUmgebung(const std::string& level) { dialog = level; }
    void zeigeGewinnfenster() override
    {
        // The game puts the taxi back to its start right after this: keep where it landed.
        gewonnen = true;
        landung = spiel->anzeige().taxi;
    }

    const Spiel* spiel = nullptr;
    Punkt landung;
};

// More ticks than any flight worth drawing: half an hour of play.
constexpr std::int64_t MaxTakte = 20 * 60 * 30;

} // namespace

Flugbahn fliegeNach(const std::string& levelPfad, const std::vector<Tastenschritt>& folge, std::stop_token halt)
{
    FlugUmgebung umgebung(levelPfad);
    Spiel spiel(umgebung);
    umgebung.spiel = &spiel;
    spiel.ladeLevel();
    spiel.starteSpiel();
    Flugbahn flug;
    for (const Tastenschritt& schritt : folge) {
        umgebung.tasten = schritt.tasten;
        for (std::int64_t i = 0; i < schritt.takte && !umgebung.gewonnen; ++i) {
            if (static_cast<std::int64_t>(flug.bahn.size()) >= MaxTakte || halt.stop_requested())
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
