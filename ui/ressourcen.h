// The pictures and sounds built into the program (assets/assets.qrc), made available once.
#pragma once

namespace quorvel::ui {

// Registers the built-in resources; safe to call any number of times.
void sichereRessourcen();

} // namespace quorvel::ui
