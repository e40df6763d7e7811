// Level packs in the game: where they are installed, installing one from the command line or from the window.
#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace quorvel::ui {

// The player's own levels, where packs go: $XDG_DATA_HOME/quorvel/levels.
QString spielerLevelOrdner();

// A file name ending in ".qvpaket", in any case.
bool istLevelpaket(const QString& pfad);

// quorvel --paket-installieren PAKET: installs the pack into spielerLevelOrdner() and prints
// where its levels went on standard output, or why not on standard error (English, as the
// command line speaks); the program's exit status, 0 or 1. Needs no display.
int installiereAusBefehlszeile(const QString& paket);

// A file the player opened as a level: a pack is installed, with a box (titled titel) that says
// where its levels went or why it was refused, and its first level is what is loaded; nothing
// when it was refused. Any other file is returned as it is.
std::optional<QString> levelAusPaket(QWidget* eltern, const QString& titel, const QString& datei);

} // namespace quorvel::ui
