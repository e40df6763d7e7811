// Flights shared as links on the desktop: a link's flight found here and written as a script to watch
// (--ansehen LINK, the scheme quorvel:), the levels of the day kept in the data folder, the share text.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

namespace quorvel::ui {

// A text the work gave (a path, a share text), or why there is none.
struct Antwort {
    QString wert;
    QString fehler; // empty when it went well
    bool gut() const { return fehler.isEmpty(); }
};

namespace schluessel {
// The page's address that links lead to ("https://example.org/quorvel/"); empty: the scheme "quorvel:".
inline constexpr const char* TeilenSeite = "teilen/seite";
}

// Whether the text is a link to a flight rather than a script file: "quorvel:…" or an address with "#flug=".
bool istFluglink(const QString& text);

// $XDG_DATA_HOME/quorvel/tage: the levels of the day made on this machine, with pictures and par flights.
QString tagesOrdner();

// The day's level file in tagesOrdner(), made and proven first when it is missing (some seconds: call it
// off the window's thread); else why not.
Antwort tageslevel(const QString& datum);

// The link's flight as a script in the data folder that loads its level here (a shipped level, or the
// day's level made first); else why not, translated. Makes a day's level: off the window's thread.
Antwort skriptFuerLink(const QString& link);

// The line a chat takes for a recorded flight, with its link to seite (empty: "quorvel:"); else why not.
Antwort teiltextFuer(const std::filesystem::path& skript, const QString& seite);

} // namespace quorvel::ui

class QWidget;

namespace quorvel::ui {

// arbeit on a thread of its own; then, on fenster's thread, dann with its text, or a box with why not.
// Nothing happens once the window is gone.
void imHintergrund(QWidget& fenster, std::function<Antwort()> arbeit,
                   std::function<void(const QString&)> dann);

} // namespace quorvel::ui
