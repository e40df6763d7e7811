// Finding the game program that the editor's test flight starts: beside the editor, in the build tree, on PATH.
#pragma once

#include <QString>

namespace quorvel::editor {

// Beside a build folder's editor, this file names the programs of the same build, a line
// "NAME=PATH" each; it is never installed, so no path of the build machine goes into a program.
inline constexpr const char* ProgrammMarke = "quorvel-programme.txt";

// The program name next to the editor's own program (an installed editor), else where the
// marker file beside it says (a build folder), else on PATH; empty when none of them is there.
QString findeProgramm(const QString& name, const QString& editorOrdner);

QString spielProgramm();     // quorvel

} // namespace quorvel::editor
