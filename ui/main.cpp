// The desktop game quorvel: reads its command line, sets up the application and runs the main window until it is closed.
// "quorvel LEVEL.qv" loads that level at start, as if it was picked in "Level laden"; "quorvel --ansehen SCRIPT" watches a
// recorded flight; "quorvel --levelwahl" opens the level chooser; "quorvel --paket-installieren PAKET" installs a level
// pack; "quorvel --help" lists the options.
#include "anwendung.h"
#include "beendesignale.h"
#include "erstesbild.h"
#include "extras.h"
#include "hauptfenster.h"
#include "levelpaket.h"
#include "spielablauf.h"
#include "levelweg.h"
#include "fluglink.h"
#include "startoptionen.h"
#include "zuschauen.h"

#include "level/atomar.h"
#include "paket/installation.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

int gibAus(const quorvel::ui::Startauswertung& auswertung)
{
    using Art = quorvel::ui::Startauswertung::Art;
    const QByteArray text = auswertung.text.toLocal8Bit();
    std::FILE* ziel = auswertung.art == Art::Fehler ? stderr : stdout;
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), ziel);
    return auswertung.art == Art::Fehler ? 2 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace quorvel::ui;
    // A file size limit (ulimit -f) makes a write fail, reported as such, instead of killing the game.
    quorvel::schreibfehlerStattSignal();
    // --help, --version and a misspelt option answer before the application, which needs a display.
    QStringList roh;
    for (int i = 0; i < argc; ++i)
        roh.append(QString::fromLocal8Bit(argv[i]));
    if (const std::optional<Startauswertung> antwort = antwortVorDerAnwendung(roh))
        return gibAus(*antwort);
    // Installing a level pack needs no display either.
    if (const std::optional<Startauswertung> auftrag = paketAuftrag(roh))
        return auftrag->art == Startauswertung::Art::PaketInstallieren
                   ? installiereAusBefehlszeile(auftrag->optionen.paket)
                   : gibAus(*auftrag);

    QApplication anwendung(argc, argv);
    // Qt has taken its own options out of the arguments.
    const Startauswertung auswertung = werteStartoptionenAus(QCoreApplication::arguments());
    if (auswertung.art != Startauswertung::Art::Starten)
        return gibAus(auswertung);
    richteAnwendungEin(anwendung);
    Hauptfenster fenster(anwendungsTitel(QCoreApplication::applicationFilePath()));
    fenster.extras().wendeAn(auswertung.optionen);
    // SIGTERM and SIGHUP (a logout, kill) close the window: the running game is recorded as broken off.
    const Beendesignale signale([&fenster] { fenster.close(); });
    fenster.show();
    // What installs killed midway left in the player's levels goes, once the window is on screen.
    nachDemErstenBild(fenster, [] {
        quorvel::paket::raeumeArbeitsordnerAuf(QFile::encodeName(spielerLevelOrdner()).toStdString());
    });
    if (const QString level = auswertung.optionen.levelDatei; !level.isEmpty()) {
        // Once the window is on screen, so that an error box opens over it.
        QTimer::singleShot(0, &fenster, [&fenster, level] { fenster.ablauf().ladeLevelDatei(level); });
    }
    if (auswertung.optionen.levelwahl)
        QTimer::singleShot(0, &fenster, [&fenster] { fenster.extras().levelweg().oeffne(); });
    if (const QString skript = auswertung.optionen.ansehen; !skript.isEmpty()) {
        const int tempo = auswertung.optionen.tempo;
        if (istFluglink(skript)) // a shared flight: its level found or made, off the window's thread
            imHintergrund(fenster, [skript] { return skriptFuerLink(skript); },
                          [&fenster, tempo](const QString& s) { fenster.extras().zuschauen().seheAn(s, tempo); });
        else
            QTimer::singleShot(0, &fenster, [&fenster, skript, tempo] { fenster.extras().zuschauen().seheAn(skript, tempo); });
    }
    if (const QString datum = auswertung.optionen.tagesflug; !datum.isEmpty())
        imHintergrund(fenster, [datum] { return tageslevel(datum); },
                      [&fenster](const QString& level) { fenster.ablauf().ladeLevelDatei(level); });
    return QApplication::exec();
}
