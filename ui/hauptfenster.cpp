// The main window: the game's menus and client area and the win window around the game's run; it keeps no game state of its own.
#include "hauptfenster.h"

#include "einstellungen.h"
#include "erstesbild.h"
#include "extras.h"
#include "gamepad.h"
#include "fensterplatz.h"
#include "gewinnfenster.h"
#include "qt_umgebung.h"
#include "spielablauf.h"
#include "spielansicht.h"
#include "tastatur.h"
#include "ueber.h"
#include "uebersetzung.h"

#include "quorvel/version.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>

#include <cassert>
#include <optional>
#include <utility>

namespace quorvel::ui {

Hauptfenster::Hauptfenster(const QString& titel, QWidget* eltern)
    : Hauptfenster(titel, std::make_unique<Einstellungen>(Einstellungen::standardDatei()), eltern)
{
}

Hauptfenster::Hauptfenster(const QString& titel, std::unique_ptr<Einstellungen> einstellungen, QWidget* eltern)
    : QMainWindow(eltern)
    , bilder_(Spritebilder::lade())
    , tastatur_(std::make_unique<Tastatur>())
{
    assert(einstellungen);
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Quorvel  ") + QLatin1String(Version));
    // The win window is made after the main window, hidden until a win.
    gewinnfenster_ = std::make_unique<Gewinnfenster>();
    gewinnfenster_->hide();
    umgebung_ = std::make_unique<QtUmgebung>(*this, *tastatur_, *gewinnfenster_, titel);
    ablauf_ = std::make_unique<Spielablauf>(*umgebung_, [this] { zeigeAn(); });
    spielansicht_ = new Spielansicht(ablauf_->anzeige(), bilder_, this);
    umgebung_->setzeSpielansicht(*spielansicht_);
    setCentralWidget(spielansicht_);
    // Once the first frame is on screen: the window's icon (the docks show it a moment later), then
    // the sounds' module and the gamepads, which the first frame never needs.
    nachDemErstenBild(*spielansicht_, [this] {
        QIcon symbol(QStringLiteral(":/bilder/quorvel.ico"));
        symbol.addFile(QStringLiteral(":/bilder/quorvel-256.png"));
        setWindowIcon(symbol);
        umgebung_->klaenge().ladeBald();
        extras_->gamepad().starteBald();
    });

    baueMenue();

    // The crash freeze stops the whole game: its tick (Spielablauf) and the win window's swing.
    umgebung_->frost().halteAn(gewinnfenster_->uhr());

    // The client area is 750 x 541 below the menu bar, and the size is fixed.
    setFixedSize(Spielansicht::Breite, menuBar()->sizeHint().height() + Spielansicht::Hoehe);
    if (const std::optional<QPoint> platz = erstePosition(screen()->availableGeometry(), size()))
        move(*platz);
    zeigeAn();

    // The extras come after everything the game's own window has: their menu after "Info".
    extras_ = std::make_unique<Extras>(*this, std::move(einstellungen), titel);
}

Hauptfenster::~Hauptfenster()
{
    ablauf_->spieltakt().stop();
    extras_.reset();
    // The client area draws from the game: it goes first.
    delete takeCentralWidget();
}

namespace {

// A menu's object name: its German name and "1".
QString menueObjektname(const Befehlszeile& zeile)
{
    return QString::fromUtf8(zeile.menue.data(), static_cast<qsizetype>(zeile.menue.size())) + QLatin1Char('1');
}

} // namespace

void Hauptfenster::baueMenue()
{
    for (const Befehlszeile& zeile : Befehlstabelle) {
        QMenu* menue = menuBar()->findChild<QMenu*>(menueObjektname(zeile), Qt::FindDirectChildrenOnly);
        if (!menue) {
            menue = menuBar()->addMenu(QString());
            menue->setObjectName(menueObjektname(zeile));
        }
        QAction* aktion = menue->addAction(QString());
        aktion->setObjectName(QString::fromLatin1(zeile.name.data(), static_cast<qsizetype>(zeile.name.size())));
        aktion->setShortcut(QKeySequence(QString::fromLatin1(zeile.kuerzel.data(), static_cast<qsizetype>(zeile.kuerzel.size()))));
        const Befehl befehl = zeile.befehl;
        if (befehl == Befehl::Ueber)
            connect(aktion, &QAction::triggered, this, &Hauptfenster::zeigeUeber);
        else
            connect(aktion, &QAction::triggered, this, [this, befehl] { ablauf_->fuehreAus(befehl); });
        aktionen_[index(befehl)] = aktion;
    }
    beschrifteMenue();
}

void Hauptfenster::beschrifteMenue()
{
    for (const Befehlszeile& zeile : Befehlstabelle) {
        menuBar()->findChild<QMenu*>(menueObjektname(zeile), Qt::FindDirectChildrenOnly)->setTitle(befehlText(zeile.menue));
        aktion(zeile.befehl).setText(befehlText(zeile.titel));
    }
}

void Hauptfenster::changeEvent(QEvent* ereignis)
{
    // The player chose another language (an extra).
    if (ereignis->type() == QEvent::LanguageChange)
        beschrifteMenue();
    QMainWindow::changeEvent(ereignis);
}

void Hauptfenster::zeigeAn()
{
    const Anzeige& a = ablauf_->anzeige();
    for (const Befehlszeile& zeile : Befehlstabelle)
        if (zeile.schaltbar)
            aktion(zeile.befehl).setEnabled(a.menue.an(zeile.befehl));
    spielansicht_->zeigeAenderungen();
}

void Hauptfenster::zeigeUeber()
{
    // The game goes on meanwhile: the box's own loop delivers the ticks.
    zeigeUeberBox(this);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    // The main window is the program: closing it ends the program, also
    // while the win window is open. A game still running is kept as broken off.
    extras_->beimSchliessen();
    gewinnfenster_->close();
    QMainWindow::closeEvent(ereignis);
    QCoreApplication::quit();
}

} // namespace quorvel::ui
