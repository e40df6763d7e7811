// Medals against the autopilot: a player's fastest win on a level measured against the level's par flight.
#include "medaille.h"

#include <cassert>

namespace quorvel::kampagne {

Medaille medailleFuer(const std::optional<std::int64_t> schnellsterSieg, const std::optional<std::int64_t> parTakte)
{
    assert(!schnellsterSieg || *schnellsterSieg >= 0);
    assert(!parTakte || *parTakte >= 0);
    if (!schnellsterSieg)
        return Medaille::Keine;
    if (!parTakte)
        return Medaille::Bronze;
    if (*schnellsterSieg < *parTakte)
        return Medaille::Gold;
    // sieg <= 1.5 * par, in whole ticks and without overflow: sieg - par <= par / 2 (sieg >= par here).
    if (*schnellsterSieg - *parTakte <= *parTakte / 2)
        return Medaille::Silber;
    return Medaille::Bronze;
}

} // namespace quorvel::kampagne
