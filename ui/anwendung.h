// Setting up the application for the game: style, desktop entry, German dialogs, quiet sound system, window title rule.
#pragma once

#include <QString>

class QApplication;

namespace quorvel::ui {

// The application's title as message boxes show it: the program file's name
// without its folder, cut at its first dot, its first letter in upper case and
// every later one in lower case ("/usr/games/quorvel" and "QUORVEL.bin" give "Quorvel").
QString anwendungsTitel(const QString& programmPfad);

// Everything the game expects of the application before its first window:
// the menu bar ignores a lone Alt, the windows belong to the desktop entry
// de.quorvel.quorvel (its icon in docks, Wayland's app id), the standard
// dialogs speak German whatever the machine's locale, and the sound system's
// complaints about a missing sound device are kept off the terminal.
void richteAnwendungEin(QApplication& anwendung);

} // namespace quorvel::ui
