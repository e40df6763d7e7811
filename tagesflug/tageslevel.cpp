// The level of the day: variant after variant drawn, read, and flown by the autopilot until one wins.
#include "tageslevel.h"

#include "autopilot/autopilot.h"
#include "level/levelleser.h"
#include "levelbau/beschreibung.h"
#include "levelbau/leveltext.h"
#include "levelbau/malen.h"
#include "malerei/bilddatei.h"

#include <chrono>

namespace quorvel::tagesflug {
namespace {

// Tries the variants of a date in rising order and returns the first one that the autopilot can
// win, or a text with the reason for each failure. Each round goes from the description to the
// level text, from that text to the autopilot's level, and from the found flight to the par script
// and its figures. The public functions differ only in the step budget, the picture and the
// progress callback. The same date and budget have to give the same variant, so the search is
// bounded by steps alone.
std::variant<Tageslevel, std::string> baue(const Datum& datum, bool mitBild, std::uint64_t schritte,
                                           const std::function<void(const Fortschritt&)>& fortschritt)
{
    const std::string name = levelbau::tagesname(datum);
    // One line per failed variant, used only if none succeeds.
    std::string gruende;
    for (int variante = 0; variante < Varianten; ++variante) {
        const std::string quelle = name + " (Variante " + std::to_string(variante) + ")";
        levelbau::Beschreibung b;
        try {
            b = levelbau::leseBeschreibung(levelbau::tagesBeschreibung(datum, variante), quelle);
        } catch (const levelbau::Beschreibungsfehler& fehler) {
            gruende += std::string("\n  ") + fehler.what();
            continue;
        }
        Tageslevel t;
        t.datum = datum;
        t.variante = variante;
        t.name = name;
        t.leveltext = levelbau::levelText(b, name + ".bmp", "--tag " + levelbau::isoText(datum));

        autopilot::Auftrag auftrag;
        // The autopilot flies the level as read back from the text, not the description, so its
        // win holds for the level file itself.
        auftrag.level = leseLevelInhalt(t.leveltext);
        // Only the steps may end the search: a time and a memory it never reaches.
        auftrag.budget.zeit = std::chrono::hours(24 * 365);
        auftrag.budget.speicherBytes = ~std::uint64_t{0} >> 1;
        auftrag.budget.schritte = schritte;
        std::uint64_t vorher = 0; // steps of the legs before
        int bein = 0;
        // Calling an empty std::function would throw, so the autopilot only gets a callback when
        // there is someone to tell.
        if (fortschritt)
            auftrag.fortschritt = [&](const autopilot::Fortschritt& f) {
                // The autopilot counts each leg from zero. If leg 1 last reported 900 steps and
                // leg 2 now reports 200, vorher becomes 900 and the total passed on is 1100.
                if (f.nummer != bein) {
                    bein = f.nummer;
                    vorher = t.schritte;
                }
                t.schritte = vorher + f.stand.erweitert;
                fortschritt({variante, f.nummer, t.schritte});
            };
        const autopilot::Suchergebnis ergebnis = autopilot::findeFlug(auftrag);
        if (const auto* fehl = std::get_if<autopilot::Fehlschlag>(&ergebnis)) {
            gruende += "\n  " + quelle + ": " + fehl->text;
            continue;
        }
        const auto& flug = std::get<autopilot::Siegflug>(ergebnis);
        // The running total from the callback is dropped and summed anew from the reports, so the
        // figure is the same with and without a progress callback.
        t.schritte = 0;
        t.parTakte = 0;
        for (const autopilot::Beinbericht& bericht : flug.berichte) {
            t.schritte += bericht.stand.erweitert;
            t.parTakte += bericht.takte;
        }
        t.parSkript = autopilot::skriptText(flug, name + ".qv");
        // Painted only once the variant is won, so failed variants cost no picture.
        if (mitBild)
            t.bild = malerei::bmpBytes(levelbau::male(b).rgb(), levelbau::BildBreite, levelbau::BildHoehe);
        return t;
    }
    return "no variant of " + levelbau::isoText(datum) + " could be proven winnable:" + gruende;
}

} // namespace

std::variant<Tageslevel, std::string> baueTageslevel(const Datum& datum, const std::function<void(const Fortschritt&)>& fortschritt)
{
    return baue(datum, true, SuchSchritte, fortschritt);
}

std::variant<Tageslevel, std::string> pruefeTageslevel(const Datum& datum, std::uint64_t schritte)
{
    return baue(datum, false, schritte, {});
}

} // namespace quorvel::tagesflug
