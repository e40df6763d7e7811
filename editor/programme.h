// Finding the game's programs that the editor starts: beside the editor, in the build tree, on PATH.
#pragma once

#include <QString>

namespace quorvel::editor {

// The program name next to the editor's own program, else at bauPfad (where the build
// puts it), else on PATH; empty when none of them is there.
QString findeProgramm(const QString& name, const QString& bauPfad);

QString spielProgramm();     // quorvel
QString autopilotProgramm(); // quorvel-autopilot

} // namespace quorvel::editor
