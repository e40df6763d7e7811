// Recording in the main window: every game written into the records folder a moment after its end, the notice of a new best.
#include "aufnahme.h"

#include "rekorde/flugschreiber.h"
#include "sitzung/konstanten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

#include <cassert>

namespace quorvel::ui {

// After each command, nachBefehl lets ablage_ take a finished game from the recorder, and a
// one-shot timer later writes what is waiting into buch_. beimSchliessen takes the same path
// without the wait. letzterFehler_ keeps the latest failure until a game is saved.
QString flugOrdner()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("quorvel/fluege"));
}

Aufnahme::Aufnahme(Spielablauf& ablauf, QWidget& fenster)
    : ablauf_(ablauf)
    , fenster_(fenster)
    , buch_(std::make_unique<rekorde::Flugbuch>(QFile::encodeName(flugOrdner()).toStdString()))
{
    ablauf_.beobachte(*this);
}

// ablauf_ is a reference, so the Spielablauf must outlive this object; without signing off it
// would keep an observer that is gone.
Aufnahme::~Aufnahme()
{
    ablauf_.vergiss(*this);
}

void Aufnahme::setzeFlugbuch(std::unique_ptr<rekorde::Flugbuch> buch)
{
    assert(buch);
    // Games taken but not yet written go into the new book as well, as buch_ is looked up only
    // when saving.
    buch_ = std::move(buch);
}

void Aufnahme::nachBefehl(Befehl befehl)
{
    // This comes first, because the return below would skip it for ordinary commands.
    nimmFertigenFlug();
    if (!sitzung::Ablage::nichtAufzeichenbar(befehl, ablauf_.schreiber(), ablauf_.spiel().anzeige()))
        return;
    letzterFehler_ = QCoreApplication::translate("Flug", "Dieses Spiel wird nicht aufgezeichnet: der Pfad des Levels "
                                                         "enthält einen Zeilenumbruch oder beginnt oder endet mit "
                                                         "einem Leerzeichen, so lässt er sich in keinem Skript nennen.");
    qWarning().noquote() << "the game is not recorded: the level's path cannot stand in a script";
    meldung_.zeige(fenster_, letzterFehler_);
}

void Aufnahme::nimmFertigenFlug()
{
    // With this as its context, the timer doesn't fire once the Aufnahme is destroyed.
    if (ablage_.nimm(ablauf_.schreiber()))
        QTimer::singleShot(sitzung::SpeicherVerzug, this, &Aufnahme::speichereAusstehende);
}

void Aufnahme::speichereAusstehende()
{
    for (const rekorde::Flugbuch::Speicherung& s : ablage_.speichere(*buch_)) {
        if (!s.eintrag) {
            letzterFehler_ = QString::fromLocal8Bit(s.fehler.c_str());
            qWarning().noquote() << "the game could not be recorded:" << letzterFehler_;
            // One failed game doesn't keep the rest from being handled.
            continue;
        }
        letzterFehler_.clear();
        if (s.neuesGeld || s.neueZeit)
            meldung_.zeige(fenster_, s);
    }
}

void Aufnahme::beimSchliessen()
{
    ablauf_.schreiber().brichAb();
    nimmFertigenFlug();
    // Called directly, since the event loop may end before the timer just started runs out.
    speichereAusstehende();
    meldung_.hide();
}

} // namespace quorvel::ui
