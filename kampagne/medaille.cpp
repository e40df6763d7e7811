// Medals against the autopilot: a player's fastest win on a level measured against the level's par flight.
#include "medaille.h"

#include <cassert>
#include <limits>

namespace quorvel::kampagne {

std::optional<std::int64_t> hoechstensTakte(const Medaille medaille, const std::int64_t parTakte)
{
    assert(parTakte >= 0);
    for (const Medaillenstufe& stufe : Medaillenstufen)
        if (stufe.medaille == medaille) {
            // par * zaehler / nenner without overflow: whole multiples and the rest apart.
            // A limit beyond the largest tick count is no limit: every win reaches it.
            const std::int64_t ganz = parTakte / stufe.nenner;
            const std::int64_t rest = parTakte % stufe.nenner;
            const std::int64_t groesste = std::numeric_limits<std::int64_t>::max();
            if (ganz > (groesste - rest * stufe.zaehler / stufe.nenner) / stufe.zaehler)
                return groesste;
            return ganz * stufe.zaehler + rest * stufe.zaehler / stufe.nenner;
        }
    return std::nullopt;
}

Medaille medailleFuer(const std::optional<std::int64_t> schnellsterSieg, const std::optional<std::int64_t> parTakte)
{
    assert(!schnellsterSieg || *schnellsterSieg >= 0);
    assert(!parTakte || *parTakte >= 0);
    if (!schnellsterSieg)
        return Medaille::Keine;
    if (!parTakte)
        return Medaille::Bronze;
    for (const Medaillenstufe& stufe : Medaillenstufen)
        if (*schnellsterSieg <= *hoechstensTakte(stufe.medaille, *parTakte))
            return stufe.medaille;
    return Medaille::Bronze;
}

std::optional<NaechsteMedaille> naechsteMedaille(const std::optional<std::int64_t> schnellsterSieg,
                                                 const std::optional<std::int64_t> parTakte)
{
    if (!parTakte)
        return std::nullopt;
    const Medaille jetzt = medailleFuer(schnellsterSieg, parTakte);
    std::optional<NaechsteMedaille> naechste;
    for (const Medaillenstufe& stufe : Medaillenstufen) {
        if (stufe.medaille == jetzt)
            break;
        naechste = NaechsteMedaille{stufe.medaille, *hoechstensTakte(stufe.medaille, *parTakte)};
    }
    return naechste;
}

} // namespace quorvel::kampagne
