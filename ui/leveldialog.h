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

    // Takes datei as if the player had picked it: the dialog opens in its
    // folder next time. Returns its absolute path in the file system's encoding.
    std::string nimm(const QString& datei);

private:
    QString ordner_;
    Frage frage_;
};

// The game's open dialog: filter "Quorvel-Level (*.qv)" (and a second one for level packs),
// default suffix "qv",
// Qt's own dialog so that it speaks German like the rest of the game.
QString frageNachLevel(QWidget* eltern, const QString& ordner);

// The folder of the levels that come with the game, for the running program.
QString levelOrdner();

// The folder of the levels that come with a program in programmOrdner: the
// installed one at the install layout's place relative to the program
// (games/ -> share/games/quorvel/levels), else the folder named in the file
// LevelordnerMarke beside the program (a build folder names the source tree's
// levels there; it is never installed), else the player's home folder.
QString levelOrdnerFuer(const QString& programmOrdner);

inline constexpr const char* LevelordnerMarke = "quorvel-levelordner.txt";

} // namespace quorvel::ui
