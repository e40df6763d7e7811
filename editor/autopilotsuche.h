// The editor's solver: the autopilot's search, run in the editor's own process.
#pragma once

#include "loesbarkeit.h"

namespace quorvel::editor {

// Searches the level file on disk with the autopilot library (waypoints from the description
// file the order names, if any), then flies the flight found through the game's own rules to
// draw it and to be sure that it wins.
class AutopilotSuche final : public Loeser {
public:
    Pruefergebnis pruefe(const Pruefauftrag& auftrag, const std::function<void(const Prueffortschritt&)>& fortschritt,
                         std::stop_token halt) override;
};

} // namespace quorvel::editor
