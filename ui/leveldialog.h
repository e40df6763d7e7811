// The file dialog of "Level laden": which folder it opens in, and the dialog itself.
#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace quorvel::ui {

// Opens in the folder of the levels that come with the game until the player
// has picked a file, then in the folder of the file picked last.
class Leveldialog {
public:
    // Asks the player for a level file, starting in ordner; empty when cancelled.
    using Frage = std::function<QString(const QString& ordner)>;

    Leveldialog(QString startordner, Frage frage);

    // The path picked, in the file system's encoding; nothing when cancelled.
    std::optional<std::string> waehle();

private:
    QString ordner_;
    Frage frage_;
};

// The game's open dialog: filter "Quorvel-Level (*.qv)", default suffix "qv",
// Qt's own dialog so that it speaks German like the rest of the game.
QString frageNachLevel(QWidget* eltern, const QString& ordner);

// The folder of the levels that come with the game: the installed one next to
// the program, else the one of the source tree the program was built from,
// else the player's home folder.
QString levelOrdner();

} // namespace quorvel::ui
