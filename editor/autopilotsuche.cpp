// The editor's solver: the autopilot's search, run in the editor's own process.
#include "autopilotsuche.h"

#include "level/leveldatei.h"
#include "autopilot/autopilot.h"
#include "levelbau/beschreibung.h"

#include <exception>

namespace quorvel::editor {
namespace {

std::string punktText(Punkt p) { return "(" + std::to_string(p.left) + ", " + std::to_string(p.top) + ")"; }

// Adding 1000 to the remainder and dropping the first digit keeps leading zeros: 2050 ms gives "2"
// and "1050", so "2.050". Whole seconds get no fraction: 3000 ms gives "3".
std::string sekundenText(std::chrono::milliseconds zeit)
{
    const auto n = zeit.count();
    return std::to_string(n / 1000) + (n % 1000 == 0 ? "" : "." + std::to_string(1000 + n % 1000).substr(1));
}

// Why the autopilot failed, in a sentence the window translates; the leg is said around it.
Satz grundVon(const autopilot::Fehlschlag& f, const autopilot::Budget& budget)
{
    using Fall = autopilot::Fehlerangaben::Fall;
    // The macro marks the literals for translation and leaves them unchanged, so each list of
    // values must match its sentence's %1, %2, %3 in order. A case that breaks out of the switch
    // instead of returning ends in the closing sentence with f.text.
    const autopilot::Fehlerangaben& a = f.angaben;
    const std::string pad = std::to_string(f.teil.nach);
    const std::string zustaende = std::to_string(a.zustaende);
    switch (a.fall) {
    case Fall::Sonstiges: break;
    case Fall::AusserhalbSpielfeld:
        return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Pad %1 ist nicht zu erreichen: es liegt außerhalb des Spielfelds"),
                {pad}};
    case Fall::NiedrigeresPad:
        return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "auf Pad %1 ist keine weiche Landung möglich: wo immer das Taxi "
                                                           "es berührt, nimmt ein Pad mit kleinerer Nummer die Landung"),
                {pad}};
    case Fall::KeinFreierWeg:
        return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "Pad %1 ist nicht zu erreichen: kein freier Weg führt vom Taxi bei "
                                                           "%2 in den Raum darüber"),
                {pad, punktText(a.von)}};
    // A landing failure is split further by landefall; a value that none of the inner cases
    // handles leaves both switches for the closing sentence.
    case Fall::Landung:
        switch (a.landefall) {
        case autopilot::Landefall::Sackgassen:
            return {QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                      "jede Landung auf Pad %1, die die Suche fand (%2), lässt das Taxi dort, wo es nicht "
                                      "zum nächsten Pad abheben kann; %3 Zustände durchsucht"),
                    {pad, std::to_string(a.landungen), zustaende}};
        case autopilot::Landefall::ZuHart:
            return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "jede Landung auf Pad %1, die die Suche versuchte, war zu hart "
                                                               "(%2 versucht); %3 Zustände durchsucht"),
                    {pad, std::to_string(a.landungen), zustaende}};
        case autopilot::Landefall::KeinFlug:
            return {QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                      "kein Flug erreicht den Raum über Pad %1; %2 Zustände durchsucht"),
                    {pad, zustaende}};
        }
        break;
    // Shifting by 20 turns bytes into whole megabytes, rounded down: 67108864 gives 64.
    case Fall::KarteZuGross:
        return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "der Speicher von %1 MB war verbraucht, bevor die Suche begann: "
                                                           "die Karte des Levels braucht %2 MB"),
                {std::to_string(budget.speicherBytes >> 20), std::to_string(a.bytes >> 20)}};
    // One case covers both limits. The flag zeit picks the figure and the sentence together, so
    // seconds never end up in the text about megabytes.
    case Fall::Budget: {
        const bool zeit = f.grund == autopilot::Grund::ZeitAus;
        const std::string grenze = zeit ? sekundenText(budget.zeit) : std::to_string(budget.speicherBytes >> 20);
        // A nearest distance exists just when the search recorded one; the sentence with %3 must
        // not be used without it.
        if (a.naechste)
            return {zeit ? QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                             "die Zeit von %1 s war um nach %2 Zuständen; der nächste Flug kam der "
                                             "Landung bis auf %3 Pixel nahe")
                         : QT_TRANSLATE_NOOP("quorvel::editor::Kern",
                                             "der Speicher von %1 MB war verbraucht nach %2 Zuständen; der nächste Flug "
                                             "kam der Landung bis auf %3 Pixel nahe"),
                    {grenze, zustaende, std::to_string(*a.naechste)}};
        return {zeit ? QT_TRANSLATE_NOOP("quorvel::editor::Kern", "die Zeit von %1 s war um nach %2 Zuständen")
                     : QT_TRANSLATE_NOOP("quorvel::editor::Kern", "der Speicher von %1 MB war verbraucht nach %2 Zuständen"),
                {grenze, zustaende}};
    }
    case Fall::BeimKartieren:
        return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "die Zeit von %1 s war um, während der Level kartiert wurde"),
                {sekundenText(budget.zeit)}};
    }
    // The level could not be set up for the search: the game's own words.
    return {QT_TRANSLATE_NOOP("quorvel::editor::Kern", "der Level lässt sich nicht für die Suche aufbauen: %1"), {f.text}};
}

} // namespace

// Runs the search, then flies its result through the game before calling it a solution. Outcomes
// are a solution, a failure with a translatable reason, or a cancellation, which is kept apart
// from failure.
Pruefergebnis AutopilotSuche::pruefe(const Pruefauftrag& auftrag,
                                     const std::function<void(const Prueffortschritt&)>& fortschritt, std::stop_token halt)
{
    // The budget is left at its defaults here, and the same object is later given to grundVon, so
    // the limits named in a message are those the search was given.
    autopilot::Auftrag suche;
    suche.level = *Leveldatei(auftrag.level).inhalt();
    if (!auftrag.wege.empty()) {
        // Unreadable waypoints are the user's input, so the exception becomes an ordinary result
        // with its text as %1, and the search does not start.
        try {
            suche.wege = levelbau::leseWegpunkte(auftrag.wege);
        } catch (const std::exception& fehler) {
            return KeineLoesung{{QT_TRANSLATE_NOOP("quorvel::editor::Kern", "die Wegpunkte lassen sich nicht lesen: %1"),
                                 {fehler.what()}},
                                0, {}, {}};
        }
    }
    // Translates the search's progress into the editor's own type: number, target pad of the
    // current leg, and states expanded. The callback is captured by reference, which holds because
    // suche does not outlive this call.
    suche.fortschritt = [&fortschritt](const autopilot::Fortschritt& f) {
        fortschritt({f.nummer, f.teil.nach, f.stand.erweitert});
    };
    // The same token also goes to the replays below, so one stop request reaches both the search
    // and the flying.
    suche.halt = halt;

    const autopilot::Suchergebnis ergebnis = autopilot::findeFlug(suche);
    if (const auto* fehlschlag = std::get_if<autopilot::Fehlschlag>(&ergebnis)) {
        // Tested before a reason is built, because a cancelled search has no failure to explain.
        if (fehlschlag->grund == autopilot::Grund::Abgebrochen)
            return Abgebrochen{};
        // Starts with the reason and the target pad of the failed leg; place and path stay empty
        // unless earlier legs were found.
        KeineLoesung keine{grundVon(*fehlschlag, suche.budget), fehlschlag->teil.nach, {}, {}};
        // The legs found before the one that failed, flown again to be drawn; the circle where they end.
        if (!fehlschlag->bisher.empty()) {
            // Only the path of this replay is used, not whether it won: these legs stop short of
            // the whole route. Its last point becomes the place to mark.
            keine.bahn = fliegeNach(auftrag.level, fehlschlag->bisher, halt).bahn;
            if (!keine.bahn.empty())
                keine.ort = keine.bahn.back();
        }
        return keine;
    }
    Loesung loesung;
    loesung.folge = std::get<autopilot::Siegflug>(ergebnis).schritte;
    // The search's steps are flown by the game's rules, which gives both the proof of the win and
    // the path to draw.
    const Flugbahn flug = fliegeNach(auftrag.level, loesung.folge, halt);
    // Must precede the test for a win: a replay broken off by the stop request could otherwise be
    // reported as a flight that does not win.
    if (halt.stop_requested())
        return Abgebrochen{};
    // The path is handed over even though the flight failed, so it can be shown; the place is its
    // last point, or none if the path is empty. Pad 0 is given since no single leg is to blame.
    if (!flug.gewonnen)
        return KeineLoesung{{QT_TRANSLATE_NOOP("quorvel::editor::Kern", "der gefundene Flug gewinnt im Spiel nicht"), {}}, 0,
                            flug.bahn.empty() ? std::nullopt : std::optional(flug.bahn.back()), flug.bahn};
    loesung.bahn = flug.bahn;
    return loesung;
}

} // namespace quorvel::editor
