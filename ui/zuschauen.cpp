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
#include "sitzung/hinweis.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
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

// Why a flight can't be shown, for the box: the session's pattern in the window's language.
QString hinweisText(const rekorde::NichtZeigbar& nicht)
{
    const sitzung::Hinweis h = sitzung::hinweis(nicht);
    const QString text = QCoreApplication::translate(sitzung::HinweisKontext, h.muster);
    const auto wert = [&h](std::size_t i) { return QFile::decodeName(h.werte.at(i).c_str()); };
    return h.werte.size() == 2 ? text.arg(wert(0), wert(1)) : text.arg(wert(0));
}

} // namespace

// The game in the window, as the watch drives it.
class Zuschauen::Ablaufsteuerung final : public sitzung::Steuerung {
public:
    explicit Ablaufsteuerung(Spielablauf& ablauf)
        : ablauf_(ablauf)
    {
    }
    void fuehreAus(Befehl befehl) override { ablauf_.fuehreAus(befehl); }
    void ladeLevel(const std::optional<std::string>& pfad) override
    {
        ablauf_.ladeLevel(pfad ? std::optional(QFile::decodeName(pfad->c_str())) : std::nullopt);
    }
    void takt() override { ablauf_.takt(); }
    bool beschaeftigt() const override { return ablauf_.beschaeftigt(); }
    const Anzeige& anzeige() const override { return ablauf_.anzeige(); }
    rekorde::Flugschreiber& schreiber() override { return ablauf_.schreiber(); }

private:
    Spielablauf& ablauf_;
};

Zuschauen::Zuschauen(Spielablauf& ablauf, QtUmgebung& umgebung, Aufnahme& aufnahme, QMainWindow& fenster,
                     QAction& pause, QString titel, Extrasmenue& menue)
    : ablauf_(ablauf)
    , umgebung_(umgebung)
    , aufnahme_(aufnahme)
    , fenster_(fenster)
    , pause_(pause)
    , titel_(std::move(titel))
    , steuerung_(std::make_unique<Ablaufsteuerung>(ablauf))
    , zuschauer_(*steuerung_, true)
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
    const sitzung::Zuschauer::Start start = zuschauer_.seheAn(QFile::encodeName(skript).toStdString(), tempo);
    if (start.nicht)
        zeigeHinweis(hinweisText(*start.nicht));
    if (!start.begonnen)
        return false;
    raeumeFensterAuf(); // a flight watched before
    umgebung_.tastenquelle = [this](Pfeil p) { return zuschauer_.skriptTaste(p); };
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
    zuschauTakt_.setInterval(TaktMillisekunden / tempo);
    zuschauTakt_.start();
    zeigeFortschritt();
    return true;
}

void Zuschauen::zeigeFortschritt()
{
    if (!zuschauer_.schautZu())
        return;
    wiedergabe_->setText(
        QCoreApplication::translate("Flug", "Wiedergabe ×%1 – %2 %").arg(zuschauer_.tempo()).arg(zuschauer_.prozent()));
    wiedergabe_->adjustSize();
    const QWidget* flaeche = wiedergabe_->parentWidget();
    wiedergabe_->move(flaeche->width() - wiedergabe_->width() - 4, 4);
    wiedergabe_->raise();
    wiedergabe_->show();
}

void Zuschauen::zuschauTaktLief()
{
    if (zuschauer_.periodeFaellig(zuschauTakt_.interval()))
        schaueWeiter();
}

void Zuschauen::schaueWeiter()
{
    const bool schauteZu = zuschauer_.schautZu();
    zuschauer_.schaueWeiter();
    if (schauteZu && !zuschauer_.schautZu()) {
        raeumeFensterAuf(); // the script's end
        ablauf_.lasseTaktLaufen(true);
    } else {
        zeigeFortschritt();
    }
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
    if (!zuschauer_.schautZu())
        return;
    raeumeFensterAuf();
    // The watched game ends with the watch, and the player's level comes back: later when a
    // command or tick of the game runs now.
    zuschauer_.beende();
    if (zuschauer_.aufraeumenOffen())
        QTimer::singleShot(0, this, [this] { zuschauer_.raeumeAuf(); });
    ablauf_.lasseTaktLaufen(true);
}

void Zuschauen::raeumeFensterAuf()
{
    wiedergabe_->hide();
    zuschauTakt_.stop();
    for (const QMetaObject::Connection& v : menueVerbindungen_)
        disconnect(v);
    menueVerbindungen_.clear();
    umgebung_.tastenquelle = nullptr;
    umgebung_.zeitraffer = 1;
}

} // namespace quorvel::ui
