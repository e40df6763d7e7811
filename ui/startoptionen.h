// The game's command line: --help, --version, --zoom N, --fullscreen, --levelwahl and the level file, read with QCommandLineParser.
#pragma once

#include "sitzung/konstanten.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace quorvel::ui {

// What the command line asks of this run; nothing here is remembered in the settings.
struct Startoptionen {
    std::optional<double> zoom; // --zoom N: the window's size factor, 1 to 4 in hundredths, or ZoomPassend
    bool vollbild = false;     // --fullscreen
    QString levelDatei;        // LEVEL.qv: loaded at start as if picked in "Level laden"; empty: none
    QString ansehen;           // --ansehen SCRIPT: the recorded flight watched at start; empty: none
    int tempo = 1;             // --tempo N: watched N times as fast, 1 to GroesstesTempo
    QString paket;             // --paket-installieren PAKET: the level pack to install, then end
    bool levelwahl = false;    // --levelwahl: the level chooser opens at start
    QString tagesflug;         // --tagesflug [DATE]: the level of that day (YYYY-MM-DD) loaded at start; empty: none
};

// The outcome of reading the command line: start the game, or print a text and end.
struct Startauswertung {
    enum class Art { Starten, Hilfe, Version, Fehler, PaketInstallieren };
    Art art = Art::Starten;
    Startoptionen optionen;   // with Starten and PaketInstallieren
    QString text;             // with Hilfe and Version for standard output, with Fehler for standard error
};

// The largest size factor of the window (--zoom, the menu "Größe").
inline constexpr int GroesterZoom = 4;
// --zoom passend: the largest size that fits the screen.
inline constexpr double ZoomPassend = 0;
// The fastest a flight is watched (--tempo), as the session says.
using sitzung::GroesstesTempo;

// Reads the arguments (the program's name first). Adding an option: a line in
// richteEin (startoptionen.cpp), a member above and its reading in werteAus.
Startauswertung werteStartoptionenAus(const QStringList& argumente);

// Before the application exists (it needs a display): --help, --version, and an unknown option or
// an option without its value; arguments that only the application knows (Qt's -platform ...) are no
// error here, and the values of the options are checked once the application exists.
std::optional<Startauswertung> antwortVorDerAnwendung(const QStringList& argumente);

// --paket-installieren, which needs no display either: the pack to install, or what is wrong
// with the command line; nothing when the option is not given.
std::optional<Startauswertung> paketAuftrag(const QStringList& argumente);

} // namespace quorvel::ui
