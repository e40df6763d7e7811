// Recovery copies: the unsaved level of an editor ended by a signal, kept in the player's data until the next start restores or drops it.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <string>

namespace quorvel::editor {

// The folder of the copies: in the player's data (XDG_DATA_HOME/quorvel/editor-wiederherstellung),
// never beside the user's own files.
QString wiederherstellungsOrdner();

struct Wiederherstellung {
    QString datei;    // the copy itself
    QString levelPfad; // the level file the changes belong to; empty for a level never saved
    std::string bytes; // the level as it was in the editor
    QDateTime zeit;    // when it was kept
};

// Keeps the level's bytes with the path of its file as a new copy, written atomically; false
// with the reason in fehler.
bool sichereZurWiederherstellung(const QString& levelPfad, const std::string& bytes, QString& fehler);

// The oldest copy in the folder that can be read; nothing when there is none. A file there that
// is no copy of ours is left alone.
std::optional<Wiederherstellung> naechsteWiederherstellung();

} // namespace quorvel::editor
