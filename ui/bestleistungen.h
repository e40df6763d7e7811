// The personal bests shown to the player: the list dialog with a button to watch each, and the short notice of a new best.
#pragma once

#include "rekorde/flugbuch.h"

#include <QLabel>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace quorvel::ui {

// A flight's time: its ticks of 50 ms as seconds with hundredths, "201,85 s".
QString zeitText(std::int64_t takte);
// A record's date (UTC, as the header writes it) in local time, "01.06.2025 12:20".
QString datumText(const std::string& datum);
// A record's level as the player knows it: the [Info] name of the level file its script loads,
// else the file name the header keeps.
QString levelName(const rekorde::Eintrag& eintrag);

// "Extras → Bestleistungen…": one row per flight holding a best, newest first, with date, level,
// which best it holds, Geld, time and a button "Ansehen". Modal; the game goes on meanwhile.
// Returns the file of the flight to watch, or nothing when closed.
std::optional<QString> waehleBestleistung(QWidget* eltern, const std::vector<rekorde::Bestleistung>& beste);

// A small frameless notice over the main window that fades after a few seconds or at a click;
// it takes no focus, so the arrow keys keep flying. It is a window of its own: the game's
// windows stay as they are.
class Bestleistungsmeldung final : public QLabel {
public:
    static constexpr int Sekunden = 5;

    Bestleistungsmeldung();

    // Tells of the stored flight's new bests, centred over the top of fenster.
    void zeige(QWidget& fenster, const rekorde::Flugbuch::Speicherung& gespeichert);
    // Any other word of the records, the same way.
    void zeige(QWidget& fenster, const QString& text);

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    QTimer uhr_;
};

// The notice's text: "Neue Bestleistung auf Weites Land: meistes Geld (21), schnellster Sieg (201,85 s)", and
// for a new fastest win the medal it earns against the level's par flight when that is known
// (" – Medaille: Gold").
QString bestleistungsText(const rekorde::Flugbuch::Speicherung& gespeichert);

} // namespace quorvel::ui
