// The solver for now: the quorvel-autopilot program, run as a process.
#pragma once

#include "loesbarkeit.h"

#include <QString>

namespace quorvel::editor {

// Runs "quorvel-autopilot LEVEL [--wege FILE]", reads the winning script from its standard
// output, or the reason from its standard error (exit status 1), and flies the script
// through the game to get the taxi's path. Progress comes from the pilot's trace.
class AutopilotProzess final : public Loeser {
public:
    explicit AutopilotProzess(QString programm) : programm_(std::move(programm)) {}

    Pruefergebnis pruefe(const Pruefauftrag& auftrag, const std::function<void(const Fortschritt&)>& fortschritt,
                         std::stop_token halt) override;

private:
    QString programm_;
};

// What the pilot's message says about where it failed: the leg's target ("to pad 9") and the
// place ("at X,Y" or "near X,Y") where it names them.
Fehlschlag fehlschlagAus(const std::string& meldung);

} // namespace quorvel::editor
