// The editor's solver: the autopilot's search, run in the editor's own process.
#include "autopilotsuche.h"

#include "level/leveldatei.h"
#include "autopilot/autopilot.h"
#include "levelbau/beschreibung.h"

#include <exception>

namespace quorvel::editor {

Pruefergebnis AutopilotSuche::pruefe(const Pruefauftrag& auftrag,
                                     const std::function<void(const Prueffortschritt&)>& fortschritt, std::stop_token halt)
{
    autopilot::Auftrag suche;
    suche.level = *Leveldatei(auftrag.level).inhalt();
    if (!auftrag.wege.empty()) {
        try {
            suche.wege = levelbau::leseWegpunkte(auftrag.wege);
        } catch (const std::exception& fehler) {
            return KeineLoesung{fehler.what(), 0, {}};
        }
    }
    suche.fortschritt = [&fortschritt](const autopilot::Fortschritt& f) {
        fortschritt({f.nummer, f.teil.nach, f.stand.erweitert});
    };
    suche.halt = halt;

    const autopilot::Suchergebnis ergebnis = autopilot::findeFlug(suche);
    if (const auto* fehlschlag = std::get_if<autopilot::Fehlschlag>(&ergebnis)) {
        if (fehlschlag->grund == autopilot::Grund::Abgebrochen)
            return Abgebrochen{};
        return KeineLoesung{fehlschlag->text, fehlschlag->teil.nach, {}};
    }
    Loesung loesung;
    loesung.folge = std::get<autopilot::Siegflug>(ergebnis).schritte;
    const Flugbahn flug = fliegeNach(auftrag.level, loesung.folge, halt);
    if (halt.stop_requested())
        return Abgebrochen{};
    if (!flug.gewonnen)
        return KeineLoesung{"der gefundene Flug gewinnt im Spiel nicht", 0, flug.bahn.empty() ? std::nullopt : std::optional(flug.bahn.back())};
    loesung.bahn = flug.bahn;
    return loesung;
}

} // namespace quorvel::editor
