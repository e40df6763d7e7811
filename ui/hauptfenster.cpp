// The main window: menu, game timer and client area wired to the game; it keeps no game state of its own.
#include "hauptfenster.h"

#include "flugaufsicht.h"
#include "einstellungen.h"
#include "extras.h"
#include "fensterplatz.h"
#include "gewinnfenster.h"
#include "qt_umgebung.h"
#include "spielansicht.h"
#include "taktprotokoll.h"
#include "tastatur.h"
#include "ueber.h"
#include "uebersetzung.h"

#include "game/physik.h"
#include "game/texte.h"
#include "quorvel/version.h"
#include "rekorde/flugschreiber.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>

#include <cassert>
#include <functional>
#include <optional>
#include <string>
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
    , protokoll_(Taktprotokoll::ausUmgebung())
    , einstellungen_(std::move(einstellungen))
{
    assert(einstellungen_);
    setObjectName(QStringLiteral("Hauptfenster"));
    setWindowTitle(QStringLiteral("Quorvel  ") + QLatin1String(Version));
    QIcon symbol(QStringLiteral(":/bilder/quorvel.ico"));
    symbol.addFile(QStringLiteral(":/bilder/quorvel-256.png"));
    setWindowIcon(symbol);

    // The win window is made after the main window, hidden until a win.
    gewinnfenster_ = std::make_unique<Gewinnfenster>();
    gewinnfenster_->hide();
    umgebung_ = std::make_unique<QtUmgebung>(*this, *tastatur_, *gewinnfenster_, titel);
    schreiber_ = std::make_unique<rekorde::Flugschreiber>(*umgebung_);
    spiel_ = std::make_unique<Spiel>(*schreiber_);
    schreiber_->verfolge(*spiel_);
    spielansicht_ = new Spielansicht(spiel_->anzeige(), bilder_, this);
    umgebung_->setzeSpielansicht(*spielansicht_);
    setCentralWidget(spielansicht_);

    baueMenue();

    spieltakt_.setObjectName(QStringLiteral("Spieltakt"));
    spieltakt_.setInterval(TaktMillisekunden);
    spieltakt_.setTimerType(Qt::PreciseTimer);
    connect(&spieltakt_, &QTimer::timeout, this, &Hauptfenster::takt);
    // The crash freeze stops the whole game: its tick and the win window's swing.
    umgebung_->frost().halteAn(spieltakt_);
    umgebung_->frost().halteAn(gewinnfenster_->uhr());

    // The client area is 750 x 541 below the menu bar, and the size is fixed.
    setFixedSize(Spielansicht::Breite, menuBar()->sizeHint().height() + Spielansicht::Hoehe);
    if (const std::optional<QPoint> platz = erstePosition(screen()->availableGeometry(), size()))
        move(*platz);
    aufsicht_ = std::make_unique<Flugaufsicht>(*this, *schreiber_, *umgebung_, *spielansicht_, titel);
    gleicheAb();

    // The extras come after everything the game's own window has: their menu after "Info".
    extras_ = std::make_unique<Extras>(*this, *einstellungen_);
    aufsicht_->fuegeMenueHinzu(extras_->menue());
}

Hauptfenster::~Hauptfenster()
{
    spieltakt_.stop();
    aufsicht_.reset();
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
            connect(aktion, &QAction::triggered, this, [this, befehl] { fuehreAus(befehl); });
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

void Hauptfenster::ladeLevelDatei(const QString& pfad)
{
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    ladeMitAntwort([this, datei]() -> std::optional<std::string> {
        const QFileInfo info(datei);
        if (!info.isFile() || !info.isReadable()) {
            umgebung_->zeigeFehler(fehlerboxText("Cannot open file " + QFile::encodeName(datei).toStdString()));
            return std::nullopt; // as if the dialog was cancelled
        }
        return umgebung_->leveldialog().nimm(datei);
    });
}

void Hauptfenster::ladeLevel(const std::optional<QString>& pfad)
{
    ladeMitAntwort([pfad]() -> std::optional<std::string> {
        if (!pfad)
            return std::nullopt;
        return QFile::encodeName(QFileInfo(*pfad).absoluteFilePath()).toStdString();
    });
}

void Hauptfenster::ladeMitAntwort(std::function<std::optional<std::string>()> antwort)
{
    if (imHandler_ || !spiel_->anzeige().menue.an(Befehl::Levelladen))
        return;
    std::function<std::optional<std::string>()> dialog = std::exchange(umgebung_->dateiwahl, std::move(antwort));
    fuehreAus(Befehl::Levelladen);
    umgebung_->dateiwahl = std::move(dialog);
}

void Hauptfenster::lasseTaktLaufen(bool an)
{
    eigenerTakt_ = an;
    gleicheAb();
}

void Hauptfenster::takt()
{
    if (imHandler_)
        return; // a tick never runs inside a command, a box of the game or the freeze
    if (protokoll_)
        protokoll_->notiere();
    const bool lief = spiel_->anzeige().timerAn;
    imHandler_ = true;
    schreiber_->vorTakt();
    spiel_->tick();
    schreiber_->nachTakt();
    imHandler_ = false;
    aufsicht_->nachTakt(lief);
    gleicheAb();
}

void Hauptfenster::fuehreAus(Befehl befehl)
{
    if (imHandler_)
        return;
    imHandler_ = true;
    spiel_->fuehreAus(befehl);
    schreiber_->nachBefehl(befehl);
    imHandler_ = false;
    aufsicht_->nachBefehl(befehl);
    gleicheAb();
}

void Hauptfenster::gleicheAb()
{
    const Anzeige& a = spiel_->anzeige();
    for (const Befehlszeile& zeile : Befehlstabelle)
        if (zeile.schaltbar)
            aktion(zeile.befehl).setEnabled(a.menue.an(zeile.befehl));
    // Only a change touches the timer, so that its rhythm stays steady.
    const bool laufen = a.timerAn && eigenerTakt_;
    if (laufen && !spieltakt_.isActive())
        spieltakt_.start();
    else if (!laufen && spieltakt_.isActive())
        spieltakt_.stop();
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
    aufsicht_->beimSchliessen();
    gewinnfenster_->close();
    QMainWindow::closeEvent(ereignis);
    QCoreApplication::quit();
}

} // namespace quorvel::ui
