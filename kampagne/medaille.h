// Medals against the autopilot: a player's fastest win on a level measured against the level's par flight.
#pragma once

#include <cstdint>
#include <optional>

namespace quorvel::kampagne {

enum class Medaille { Keine, Bronze, Silber, Gold };

// Gold: a win faster than the par flight; silver: within 1.5 times its ticks; bronze: any win;
// none without a win. Without a par flight (none known yet) every win is bronze.
// Preconditions: ticks are not negative.
Medaille medailleFuer(std::optional<std::int64_t> schnellsterSieg, std::optional<std::int64_t> parTakte);

} // namespace quorvel::kampagne
