// Watching a recorded flight in the main window: the best list, the last flight, a script named on the command line.
#include "zuschauen.h"

#include "aufnahme.h"
#include "bestleistungen.h"
#include "extrasmenue.h"
#include "qt_umgebung.h"
#include "spielablauf.h"
#include "startoptionen.h"

#include "game/physik.h"
#include "rekorde/flugschreiber.h"
#include "rekorde/zeigen.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <cassert>

namespace quorvel::ui {
namespace {

constexpr Extrazeile BestleistungenZeile{"Bestleistungen", QT_TRANSLATE_NOOP("Extras", "Bestleistungen…"), nullptr, "",
                                         Haken::Keiner};
constexpr Extrazeile LetzterFlugZeile{"LetzterFlug", QT_TRANSLATE_NOOP("Extras", "Letzten Flug ansehen"), nullptr, "",
                                      Haken::Keiner};

// Why a flight can't be shown, for the box.
QString hinweisText(const rekorde::NichtZeigbar& nicht)
{
    const QString level = QString::fromUtf8(nicht.level.c_str());
    switch (nicht.grund) {
    case rekorde::NichtZeigbar::Grund::Skriptfehler: {
        // The replay tool's English reason (nicht.text) is not shown: the box speaks one language.
        const QString skript = QFile::decodeName(nicht.skript.c_str());
        if (nicht.zeile > 0)
            return QCoreApplication::translate("Flug", "Zeile %1 der Aufzeichnung „%2“ ist kein Befehl des Spiels: der "
                                                       "Flug lässt sich nicht zeigen.")
                .arg(nicht.zeile)
                .arg(QFileInfo(skript).fileName());
        return QCoreApplication::translate("Flug", "Die Aufzeichnung „%1“ lässt sich nicht lesen: der Flug lässt sich "
                                                   "nicht zeigen.")
            .arg(skript);
    }
    case rekorde::NichtZeigbar::Grund::LevelGeaendert:
        return QCoreApplication::translate("Flug", "Der Level „%1“ hat sich geändert, seit der Flug "
                                                   "aufgezeichnet wurde: er lässt sich nicht mehr zeigen.")
            .arg(level);
    case rekorde::NichtZeigbar::Grund::LevelFehlt:
        return QCoreApplication::translate("Flug", "Der Level „%1“ lässt sich nicht mehr lesen (%2): der "
                                                   "Flug lässt sich nicht zeigen.")
            .arg(level, QFile::decodeName(nicht.pfad.c_str()));
    }
    assert(false);
    return {};
}

} // namespace

Zuschauen::Zuschauen(Spielablauf& ablauf, QtUmgebung& umgebung, Aufnahme& aufnahme, QMainWindow& fenster,
                     QAction& pause, QString titel, Extrasmenue& menue)
    : ablauf_(ablauf)
    , umgebung_(umgebung)
    , aufnahme_(aufnahme)
    , fenster_(fenster)
    , pause_(pause)
    , titel_(std::move(titel))
{
    menue.menue().addSeparator();
    menue.fuegeHinzu(BestleistungenZeile, [this](bool) { zeigeBestleistungen(); });
    menue.fuegeHinzu(LetzterFlugZeile, [this](bool) { seheLetztenFlugAn(); });

    zuschauTakt_.setObjectName(QStringLiteral("Zuschautakt"));
    zuschauTakt_.setTimerType(Qt::PreciseTimer);
    connect(&zuschauTakt_, &QTimer::timeout, this, &Zuschauen::zuschauTaktLief);
    umgebung_.frost().halteAn(zuschauTakt_);
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState zustand) { imFokus_ = zustand == Qt::ApplicationActive; });

    // Over the view's top right corner, seen only while a flight is watched.
    wiedergabe_ = new QLabel(fenster_.centralWidget());
    wiedergabe_->setObjectName(QStringLiteral("Wiedergabe"));
    wiedergabe_->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 160); color: white; padding: 2px 6px; }"));
    wiedergabe_->setAttribute(Qt::WA_TransparentForMouseEvents);
    wiedergabe_->hide();
}

Zuschauen::~Zuschauen()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    zuschauTakt_.stop();
    for (const QMetaObject::Connection& v : menueVerbindungen_)
        disconnect(v);
}

void Zuschauen::zeigeHinweis(const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel_, text, QMessageBox::Ok, &fenster_);
    box.setObjectName(QStringLiteral("Flughinweis"));
    box.setTextFormat(Qt::PlainText); // it names levels from records
    box.exec();
}

void Zuschauen::zeigeBestleistungen()
{
    aufnahme_.speichereAusstehende();
    if (const std::optional<QString> datei = waehleBestleistung(&fenster_, aufnahme_.flugbuch().bestleistungen()))
        seheAn(*datei, 1);
}

void Zuschauen::seheLetztenFlugAn()
{
    aufnahme_.speichereAusstehende();
    const std::optional<rekorde::Eintrag> letzter = aufnahme_.flugbuch().letzterFlug();
    if (!letzter) {
        zeigeHinweis(QCoreApplication::translate("Flug", "Es ist noch kein Flug aufgezeichnet."));
        return;
    }
    seheAn(QFile::decodeName(letzter->datei.c_str()), 1);
}

bool Zuschauen::seheAn(const QString& skript, int tempo)
{
    assert(tempo >= 1 && tempo <= GroesstesTempo);
    std::variant<rekorde::Skriptfolge, rekorde::NichtZeigbar> geprueft =
        rekorde::pruefeZeigbar(QFile::encodeName(skript).toStdString());
    if (const auto* nicht = std::get_if<rekorde::NichtZeigbar>(&geprueft)) {
        zeigeHinweis(hinweisText(*nicht));
        return false;
    }
    if (ablauf_.beschaeftigt())
        return false;

    beende();
    // The level on screen, to come back when the watch ends: one loaded (whether started or not).
    const bool levelGeladen = ablauf_.anzeige().menue.an(Befehl::Spielstarten)
                           || ablauf_.anzeige().menue.an(Befehl::Spielabbrechen);
    vorigerLevel_ = levelGeladen ? ablauf_.schreiber().levelPfad() : std::string();
    // The script loads its own level: a game of the player's is broken off (and kept as such),
    // a level loaded but not started is started and broken off unrecorded, so that "Level
    // laden" is open to the script.
    const Menue& menue = ablauf_.anzeige().menue;
    if (menue.an(Befehl::Spielabbrechen))
        ablauf_.fuehreAus(Befehl::Spielabbrechen);
    ablauf_.schreiber().nimmAuf(false);
    if (menue.an(Befehl::Spielstarten)) {
        ablauf_.fuehreAus(Befehl::Spielstarten);
        ablauf_.fuehreAus(Befehl::Spielabbrechen);
    }
    folge_ = std::move(std::get<rekorde::Skriptfolge>(geprueft));
    tasten_ = {};
    skriptPause_ = false;
    umgebung_.tastenquelle = [this](Pfeil p) { return tasten_.an(p); };
    umgebung_.zeitraffer = tempo;
    ablauf_.lasseTaktLaufen(false);
    // Any menu command stops watching: its menu reports it, whatever runs it (a click, a shortcut).
    for (QMenu* liste : fenster_.menuBar()->findChildren<QMenu*>())
        menueVerbindungen_.push_back(connect(liste, &QMenu::triggered, this, [this](QAction* aktion) {
            // "Pause bei Fokusverlust" pauses the game while the player is away: that holds the watch.
            if (aktion == &pause_ && !imFokus_)
                return;
            beende();
        }));
    tempo_ = tempo;
    guthaben_ = 0;
    zuschauTakt_.setInterval(TaktMillisekunden / tempo);
    zuschauTakt_.start();
    zeigeFortschritt();
    return true;
}

void Zuschauen::zeigeFortschritt()
{
    if (!folge_)
        return;
    wiedergabe_->setText(
        QCoreApplication::translate("Flug", "Wiedergabe ×%1 – %2 %").arg(tempo_).arg(folge_->prozent()));
    wiedergabe_->adjustSize();
    const QWidget* flaeche = wiedergabe_->parentWidget();
    wiedergabe_->move(flaeche->width() - wiedergabe_->width() - 4, 4);
    wiedergabe_->raise();
    wiedergabe_->show();
}

void Zuschauen::ladeVorigenLevel(const std::string& skriptLevel)
{
    if (vorigerLevel_.empty() || ablauf_.beschaeftigt() || !ablauf_.anzeige().menue.an(Befehl::Levelladen)
        || ablauf_.schreiber().levelPfad() != skriptLevel)
        return;
    ablauf_.ladeLevel(QFile::decodeName(vorigerLevel_.c_str()));
}

// A timer can only count whole milliseconds: it runs a little fast, and now and then a period
// waits one more turn, so that on average a period takes exactly TaktMillisekunden / tempo.
void Zuschauen::zuschauTaktLief()
{
    guthaben_ += zuschauTakt_.interval() * tempo_;
    if (guthaben_ < TaktMillisekunden)
        return;
    guthaben_ -= TaktMillisekunden;
    schaueWeiter();
}

void Zuschauen::schaueWeiter()
{
    // Not inside a command or tick of the game (a box, the freeze), nor inside itself.
    if (imSchritt_ || ablauf_.beschaeftigt())
        return;
    // A pause that isn't the script's (the game paused when the window lost the focus) holds the watch.
    const Anzeige& a = ablauf_.anzeige();
    if (a.menue.an(Befehl::Fortsetzen) && !skriptPause_)
        return;
    imSchritt_ = true;
    while (folge_) {
        const std::optional<skript::Skriptbefehl> b = folge_->naechster();
        if (!b || b->menue == Befehl::Beenden) {
            beende();
            break;
        }
        if (!b->menue) {
            tasten_ = b->tasten;
            ablauf_.takt();
            zeigeFortschritt();
            break;
        }
        if (*b->menue == Befehl::Levelladen)
            ablauf_.ladeLevel(b->pfad ? std::optional(QFile::decodeName(b->pfad->c_str())) : std::nullopt);
        else
            ablauf_.fuehreAus(*b->menue);
        skriptPause_ = a.menue.an(Befehl::Fortsetzen);
    }
    imSchritt_ = false;
}

bool Zuschauen::eventFilter(QObject*, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if ((art != QEvent::ShortcutOverride && art != QEvent::KeyPress) || !schautZu() || umgebung_.frost().aktiv())
        return false;
    if (static_cast<QKeyEvent*>(ereignis)->key() != Qt::Key_Escape)
        return false;
    // Claimed as a key of its own, Esc reaches no shortcut and comes back as a key press.
    ereignis->accept();
    if (art == QEvent::KeyPress)
        beende();
    return true;
}

void Zuschauen::beende()
{
    if (!folge_)
        return;
    folge_.reset();
    wiedergabe_->hide();
    zuschauTakt_.stop();
    for (const QMetaObject::Connection& v : menueVerbindungen_)
        disconnect(v);
    menueVerbindungen_.clear();
    umgebung_.tastenquelle = nullptr;
    umgebung_.zeitraffer = 1;
    // The watched game ends with the watch; it was never recorded. Then the player's level comes back.
    const auto brichAb = [this, skriptLevel = ablauf_.schreiber().levelPfad()] {
        if (!ablauf_.anzeige().menue.an(Befehl::Levelladen) && !ablauf_.schreiber().laufenderFlug())
            ablauf_.fuehreAus(Befehl::Spielabbrechen);
        ladeVorigenLevel(skriptLevel);
    };
    if (ablauf_.beschaeftigt())
        QTimer::singleShot(0, this, brichAb);
    else
        brichAb();
    ablauf_.schreiber().nimmAuf(true);
    ablauf_.lasseTaktLaufen(true);
}

} // namespace quorvel::ui
