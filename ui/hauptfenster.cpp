// The main window Form1: menu, game timer and client area wired to the game; it keeps no game state of its own.
#include "hauptfenster.h"

#include "fensterplatz.h"
#include "gewinnfenster.h"
#include "qt_umgebung.h"
#include "spielfeld.h"
#include "taktprotokoll.h"
#include "tastatur.h"
#include "ueber.h"

#include "game/texte.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMenuBar>
#include <QScreen>

#include <functional>
#include <optional>
#include <string>
#include <utility>


namespace quorvel::ui {

Hauptfenster::Hauptfenster(const QString& titel, QWidget* eltern)
    : QMainWindow(eltern)
    , bilder_(Spritebilder::lade())
    , tastatur_(std::make_unique<Tastatur>())
    , protokoll_(Taktprotokoll::ausUmgebung())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quorvel  1.0"));
    QIcon symbol(QStringLiteral(":/bilder/quorvel.ico"));
    symbol.addFile(QStringLiteral(":/bilder/quorvel-256.png"));
    setWindowIcon(symbol);

    // The win window is made after the main window, hidden until a win.
    gewinnfenster_ = std::make_unique<Gewinnfenster>();
    gewinnfenster_->hide();
    umgebung_ = std::make_unique<QtUmgebung>(*this, *tastatur_, *gewinnfenster_, titel);
    spiel_ = std::make_unique<Spiel>(*umgebung_);
    spielfeld_ = new Spielfeld(spiel_->anzeige(), bilder_, this);
    umgebung_->setzeSpielfeld(*spielfeld_);
    setCentralWidget(spielfeld_);

    baueMenue();

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(50);
    timer1_.setTimerType(Qt::PreciseTimer);
    connect(&timer1_, &QTimer::timeout, this, &Hauptfenster::takt);

    // The client area is 750 x 541 below the menu bar, and the size is fixed.
    setFixedSize(Spielfeld::Breite, menuBar()->sizeHint().height() + Spielfeld::Hoehe);
    if (const std::optional<QPoint> platz = erstePosition(screen()->availableGeometry(), size()))
        move(*platz);
    gleicheAb();
}

Hauptfenster::~Hauptfenster()
{
    timer1_.stop();
    // The client area draws from the game: it goes first.
    delete takeCentralWidget();
}

void Hauptfenster::baueMenue()
{
    QMenu* spielMenue = menuBar()->addMenu(QStringLiteral("Spiel"));
    spielMenue->setObjectName(QStringLiteral("Spiel1"));
    levelladen1_ = neueAktion(*spielMenue, "Levelladen1", QStringLiteral("Level laden"), QKeySequence(Qt::CTRL | Qt::Key_L));
    spielstarten1_ = neueAktion(*spielMenue, "Spielstarten1", QStringLiteral("Spiel starten"), QKeySequence(Qt::CTRL | Qt::Key_S));
    spielabbrechen1_ = neueAktion(*spielMenue, "Spielabbrechen1", QStringLiteral("Spiel abbrechen"), QKeySequence(Qt::CTRL | Qt::Key_A));
    pause1_ = neueAktion(*spielMenue, "Pause1", QStringLiteral("Pause"), QKeySequence(Qt::CTRL | Qt::Key_P));
    fortsetzen1_ = neueAktion(*spielMenue, "Fortsetzen1", QStringLiteral("Fortsetzen"), QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* beenden1 = neueAktion(*spielMenue, "Beenden1", QStringLiteral("Beenden"), QKeySequence(Qt::CTRL | Qt::Key_B));

    QMenu* infoMenue = menuBar()->addMenu(QStringLiteral("Info"));
    infoMenue->setObjectName(QStringLiteral("Info1"));
    QAction* ber1 = neueAktion(*infoMenue, "ber1", QStringLiteral("Über...."), QKeySequence());

    connect(levelladen1_, &QAction::triggered, this, [this] { fuehreAus(&Spiel::Levelladen1Click); });
    connect(spielstarten1_, &QAction::triggered, this, [this] { fuehreAus(&Spiel::Spielstarten1Click); });
    connect(spielabbrechen1_, &QAction::triggered, this, [this] { fuehreAus(&Spiel::Spielabbrechen1Click); });
    connect(pause1_, &QAction::triggered, this, [this] { fuehreAus(&Spiel::Pause1Click); });
    connect(fortsetzen1_, &QAction::triggered, this, [this] { fuehreAus(&Spiel::Fortsetzen1Click); });
    connect(beenden1, &QAction::triggered, this, [this] { fuehreAus(&Spiel::Beenden1Click); });
    connect(ber1, &QAction::triggered, this, &Hauptfenster::zeigeUeber);
}

QAction* Hauptfenster::neueAktion(QMenu& menue, const char* name, const QString& titel, const QKeySequence& kuerzel)
{
    QAction* aktion = menue.addAction(titel);
    aktion->setObjectName(QString::fromLatin1(name));
    aktion->setShortcut(kuerzel);
    return aktion;
}

void Hauptfenster::ladeLevelDatei(const QString& pfad)
{
    if (imHandler_ || !spiel_->anzeige().menue.levelladen)
        return;
    const QString datei = QFileInfo(pfad).absoluteFilePath();
    std::function<std::optional<std::string>()> dialog =
        std::exchange(umgebung_->dateiwahl, [this, datei]() -> std::optional<std::string> {
            const QFileInfo info(datei);
            if (!info.isFile() || !info.isReadable()) {
                umgebung_->zeigeFehler(fehlerboxText("Cannot open file " + QFile::encodeName(datei).toStdString()));
                return std::nullopt; // as if the dialog was cancelled
            }
            return umgebung_->leveldialog().nimm(datei);
        });
    fuehreAus(&Spiel::Levelladen1Click);
    umgebung_->dateiwahl = std::move(dialog);
}

void Hauptfenster::takt()
{
    if (imHandler_)
        return; // a tick never runs inside a command, a box of the game or the freeze
    if (protokoll_)
        protokoll_->notiere();
    fuehreAus(&Spiel::Timer1Timer);
}

void Hauptfenster::fuehreAus(void (Spiel::*handler)())
{
    if (imHandler_)
        return;
    imHandler_ = true;
    (spiel_.get()->*handler)();
    imHandler_ = false;
    gleicheAb();
}

void Hauptfenster::gleicheAb()
{
    const Anzeige& a = spiel_->anzeige();
    levelladen1_->setEnabled(a.menue.levelladen);
    spielstarten1_->setEnabled(a.menue.spielstarten);
    spielabbrechen1_->setEnabled(a.menue.spielabbrechen);
    pause1_->setEnabled(a.menue.pause);
    fortsetzen1_->setEnabled(a.menue.fortsetzen);
    // Only a change touches the timer, so that its rhythm stays steady.
    if (a.timer1 && !timer1_.isActive())
        timer1_.start();
    else if (!a.timer1 && timer1_.isActive())
        timer1_.stop();
    spielfeld_->zeigeAenderungen();
}

void Hauptfenster::zeigeUeber()
{
    // The game goes on meanwhile: the box's own loop delivers the ticks.
    zeigeUeberBox(this);
}

void Hauptfenster::closeEvent(QCloseEvent* ereignis)
{
    // The main window is the program: closing it ends the program, also
    // while the win window is open.
    gewinnfenster_->close();
    QMainWindow::closeEvent(ereignis);
    QCoreApplication::quit();
}

} // namespace quorvel::ui
