// The records in the main window: every game recorded into the data folder, the notice of a new best, the best list, watching a flight, the ghost.
#include "flugaufsicht.h"

#include "hauptfenster.h"
#include "qt_umgebung.h"
#include "spielansicht.h"
#include "startoptionen.h"

#include "game/physik.h"
#include "rekorde/sha256.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QtDebug>

#include <cassert>
#include <filesystem>

namespace quorvel::ui {
namespace {

// Milliseconds from a game's end to its record written (and a win checked by the rules).
constexpr int SpeicherVerzug = 200;

constexpr Extrazeile BestleistungenZeile{"Bestleistungen", QT_TRANSLATE_NOOP("Extras", "Bestleistungen…"), nullptr, "",
                                         Haken::Keiner};
constexpr Extrazeile LetzterFlugZeile{"LetzterFlug", QT_TRANSLATE_NOOP("Extras", "Letzten Flug ansehen"), nullptr, "",
                                      Haken::Keiner};
constexpr Extrazeile GeistZeile{"Geist", QT_TRANSLATE_NOOP("Extras", "Geist"), nullptr, "", Haken::Schalter,
                                schluessel::Geist, false};

std::string dateiname(const QString& pfad)
{
    return QFile::encodeName(pfad).toStdString();
}

// The level the script loads first, as the watch will load it.
std::optional<std::string> ersterLevel(rekorde::Skriptfolge folge)
{
    while (const std::optional<skript::Skriptbefehl> b = folge.naechster())
        if (b->menue == Befehl::Levelladen && b->pfad)
            return b->pfad;
    return std::nullopt;
}

} // namespace

QString flugOrdner()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("quorvel/fluege"));
}

Flugaufsicht::Flugaufsicht(Hauptfenster& fenster, rekorde::Flugschreiber& schreiber, QtUmgebung& umgebung,
                           Spielansicht& ansicht, QString titel)
    : fenster_(fenster)
    , schreiber_(schreiber)
    , umgebung_(umgebung)
    , ansicht_(ansicht)
    , titel_(std::move(titel))
    , buch_(std::make_unique<rekorde::Flugbuch>(dateiname(flugOrdner())))
{
    zuschauTakt_.setObjectName(QStringLiteral("Zuschautakt"));
    zuschauTakt_.setTimerType(Qt::PreciseTimer);
    connect(&zuschauTakt_, &QTimer::timeout, this, &Flugaufsicht::zuschauTaktLief);
    umgebung_.frost().halteAn(zuschauTakt_);
    QCoreApplication::instance()->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState zustand) { imFokus_ = zustand == Qt::ApplicationActive; });
}

Flugaufsicht::~Flugaufsicht()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    zuschauTakt_.stop();
    for (const QMetaObject::Connection& v : menueVerbindungen_)
        disconnect(v);
}

void Flugaufsicht::fuegeMenueHinzu(Extrasmenue& menue)
{
    menue.menue().addSeparator();
    menue.fuegeHinzu(BestleistungenZeile, [this](bool) { zeigeBestleistungen(); });
    menue.fuegeHinzu(LetzterFlugZeile, [this](bool) { seheLetztenFlugAn(); });
    const QAction& geist = menue.fuegeHinzu(GeistZeile, [this](bool an) { setzeGeist(an); });
    setzeGeist(geist.isChecked());
}

void Flugaufsicht::setzeFlugbuch(std::unique_ptr<rekorde::Flugbuch> buch)
{
    assert(buch);
    buch_ = std::move(buch);
}

// ---------------------------------------------------------------------------
// Recording

void Flugaufsicht::nachBefehl(Befehl befehl)
{
    if (befehl == Befehl::Spielstarten && schreiber_.laufenderFlug() && geistAn_ && !geist_)
        starteGeist();
    nachSchritt();
}

void Flugaufsicht::nachTakt(bool lief)
{
    if (geist_ && lief) {
        geist_->schritt();
        if (!geist_->fliegt())
            geist_.reset();
    }
    nachSchritt();
}

void Flugaufsicht::nachSchritt()
{
    if (geist_ && !schreiber_.laufenderFlug())
        geist_.reset(); // the player's game is over
    zeigeGeist();
    if (std::optional<rekorde::Flug> flug = schreiber_.nimmFertigenFlug()) {
        ausstehend_.push_back(std::move(*flug));
        // A moment later, so that the window has shown the game's end (the win window) first.
        QTimer::singleShot(SpeicherVerzug, this, &Flugaufsicht::speichereAusstehende);
    }
}

void Flugaufsicht::speichereAusstehende()
{
    std::vector<rekorde::Flug> fluege = std::exchange(ausstehend_, {});
    for (rekorde::Flug& flug : fluege) {
        const rekorde::Flugbuch::Speicherung s = buch_->speichere(std::move(flug));
        if (!s.eintrag) {
            letzterFehler_ = QString::fromLocal8Bit(s.fehler.c_str());
            qWarning().noquote() << "the game could not be recorded:" << letzterFehler_;
            continue;
        }
        letzterFehler_.clear();
        if (s.neuesGeld || s.neueZeit)
            meldung_.zeige(fenster_, s);
    }
}

void Flugaufsicht::beimSchliessen()
{
    beendeZuschauen();
    schreiber_.brichAb();
    nachSchritt();
    speichereAusstehende();
    meldung_.hide();
}

// ---------------------------------------------------------------------------
// The ghost

void Flugaufsicht::setzeGeist(bool an)
{
    geistAn_ = an;
    if (!an) {
        geist_.reset();
        zeigeGeist();
        fenster_.spielansicht().zeigeAenderungen();
    }
}

void Flugaufsicht::starteGeist()
{
    const rekorde::Flug* flug = schreiber_.laufenderFlug();
    assert(flug);
    if (flug->kopf.sha256.empty())
        return;
    const std::optional<rekorde::Eintrag> best = buch_->schnellsterSieg(flug->kopf.sha256);
    if (!best)
        return;
    std::string fehler;
    const std::optional<std::string> text = rekorde::leseSkriptdatei(best->datei, fehler);
    if (!text)
        return;
    rekorde::GelesenesSkript skript = rekorde::leseSkript(*text, best->datei.string(), best->datei.parent_path());
    if (!skript.folge)
        return;
    geist_ = std::make_unique<rekorde::Geist>(std::move(*skript.folge), flug->levelPfad);
    if (!geist_->fliegt())
        geist_.reset();
}

void Flugaufsicht::zeigeGeist()
{
    ansicht_.setzeGeist(geist_ ? std::optional(Geistbild{geist_->taxi(), geist_->bild()}) : std::nullopt);
}

// ---------------------------------------------------------------------------
// The best list and watching

void Flugaufsicht::zeigeHinweis(const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel_, text, QMessageBox::Ok, &fenster_);
    box.setObjectName(QStringLiteral("Flughinweis"));
    box.exec();
}

void Flugaufsicht::zeigeBestleistungen()
{
    speichereAusstehende();
    if (const std::optional<QString> datei = waehleBestleistung(&fenster_, buch_->bestleistungen()))
        seheAn(*datei, 1);
}

void Flugaufsicht::seheLetztenFlugAn()
{
    speichereAusstehende();
    const std::optional<rekorde::Eintrag> letzter = buch_->letzterFlug();
    if (!letzter) {
        zeigeHinweis(QCoreApplication::translate("Flug", "Es ist noch kein Flug aufgezeichnet."));
        return;
    }
    seheAn(QFile::decodeName(letzter->datei.c_str()), 1);
}

bool Flugaufsicht::seheAn(const QString& skript, int tempo)
{
    assert(tempo >= 1 && tempo <= GroesstesTempo);
    const std::filesystem::path pfad = dateiname(skript);
    std::string fehler;
    const std::optional<std::string> text = rekorde::leseSkriptdatei(pfad, fehler);
    const auto nichtZuZeigen = [this](const std::string& grund) {
        zeigeHinweis(QCoreApplication::translate("Flug", "Der Flug lässt sich nicht zeigen: %1")
                         .arg(QString::fromLocal8Bit(grund.c_str())));
        return false;
    };
    if (!text)
        return nichtZuZeigen(fehler);
    rekorde::GelesenesSkript gelesen =
        rekorde::leseSkript(*text, pfad.string(), std::filesystem::absolute(pfad).parent_path());
    if (!gelesen.folge)
        return nichtZuZeigen(gelesen.fehler);
    if (const std::optional<std::string> sha = rekorde::leseLevelSha(*text)) {
        const std::optional<std::string> level = ersterLevel(*gelesen.folge);
        const std::optional<std::string> jetzt = level ? rekorde::sha256VonDatei(*level) : std::nullopt;
        if (jetzt != *sha) {
            const std::optional<rekorde::Kopf> kopf = rekorde::leseKopf(*text);
            const std::string name = kopf && !kopf->level.empty() ? kopf->level
                                     : level ? std::filesystem::path(*level).filename().string() : "?";
            const QString hinweis =
                jetzt ? QCoreApplication::translate("Flug", "Der Level „%1“ hat sich geändert, seit der Flug "
                                                            "aufgezeichnet wurde: er lässt sich nicht mehr zeigen.")
                      : QCoreApplication::translate("Flug", "Der Level „%1“ lässt sich nicht mehr lesen (%2): der "
                                                            "Flug lässt sich nicht zeigen.");
            zeigeHinweis(jetzt ? hinweis.arg(QString::fromUtf8(name.c_str()))
                               : hinweis.arg(QString::fromUtf8(name.c_str()),
                                             QFile::decodeName(level.value_or("").c_str())));
            return false;
        }
    }
    if (fenster_.beschaeftigt())
        return false;

    beendeZuschauen();
    // The script loads its own level: a game of the player's is broken off (and kept as such),
    // a level loaded but not started is started and broken off unrecorded, so that "Level
    // laden" is open to the script.
    const Menue& menue = fenster_.spiel().anzeige().menue;
    if (menue.an(Befehl::Spielabbrechen))
        fenster_.fuehreAus(Befehl::Spielabbrechen);
    schreiber_.nimmAuf(false);
    if (menue.an(Befehl::Spielstarten)) {
        fenster_.fuehreAus(Befehl::Spielstarten);
        fenster_.fuehreAus(Befehl::Spielabbrechen);
    }
    folge_ = std::move(*gelesen.folge);
    tasten_ = {};
    skriptPause_ = false;
    umgebung_.tastenquelle = [this](Pfeil p) { return tasten_.an(p); };
    umgebung_.zeitraffer = tempo;
    fenster_.lasseTaktLaufen(false);
    // Any menu command stops watching: its menu reports it, whatever runs it (a click, a shortcut).
    for (QMenu* liste : fenster_.menuBar()->findChildren<QMenu*>())
        menueVerbindungen_.push_back(connect(liste, &QMenu::triggered, this, [this](QAction* aktion) {
            // "Pause bei Fokusverlust" pauses the game while the player is away: that holds the watch.
            if (aktion == &fenster_.aktion(Befehl::Pause) && !imFokus_)
                return;
            beendeZuschauen();
        }));
    tempo_ = tempo;
    guthaben_ = 0;
    zuschauTakt_.setInterval(TaktMillisekunden / tempo);
    zuschauTakt_.start();
    return true;
}

// A timer can only count whole milliseconds: it runs a little fast, and now and then a period
// waits one more turn, so that on average a period takes exactly TaktMillisekunden / tempo.
void Flugaufsicht::zuschauTaktLief()
{
    guthaben_ += zuschauTakt_.interval() * tempo_;
    if (guthaben_ < TaktMillisekunden)
        return;
    guthaben_ -= TaktMillisekunden;
    schaueWeiter();
}

void Flugaufsicht::schaueWeiter()
{
    // Not inside a command or tick of the game (a box, the freeze), nor inside itself.
    if (imSchritt_ || fenster_.beschaeftigt())
        return;
    // A pause that isn't the script's (the game paused when the window lost the focus) holds the watch.
    const Anzeige& a = fenster_.spiel().anzeige();
    if (a.menue.an(Befehl::Fortsetzen) && !skriptPause_)
        return;
    imSchritt_ = true;
    while (folge_) {
        const std::optional<skript::Skriptbefehl> b = folge_->naechster();
        if (!b || b->menue == Befehl::Beenden) {
            beendeZuschauen();
            break;
        }
        if (!b->menue) {
            tasten_ = b->tasten;
            fenster_.takt();
            break;
        }
        if (*b->menue == Befehl::Levelladen)
            fenster_.ladeLevel(b->pfad ? std::optional(QFile::decodeName(b->pfad->c_str())) : std::nullopt);
        else
            fenster_.fuehreAus(*b->menue);
        skriptPause_ = a.menue.an(Befehl::Fortsetzen);
    }
    imSchritt_ = false;
}

bool Flugaufsicht::eventFilter(QObject*, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if ((art != QEvent::ShortcutOverride && art != QEvent::KeyPress) || !schautZu() || umgebung_.frost().aktiv())
        return false;
    if (static_cast<QKeyEvent*>(ereignis)->key() != Qt::Key_Escape)
        return false;
    // Claimed as a key of its own, Esc reaches no shortcut and comes back as a key press.
    ereignis->accept();
    if (art == QEvent::KeyPress)
        beendeZuschauen();
    return true;
}

void Flugaufsicht::beendeZuschauen()
{
    if (!folge_)
        return;
    folge_.reset();
    zuschauTakt_.stop();
    for (const QMetaObject::Connection& v : menueVerbindungen_)
        disconnect(v);
    menueVerbindungen_.clear();
    umgebung_.tastenquelle = nullptr;
    umgebung_.zeitraffer = 1;
    // The watched game ends with the watch; it was never recorded.
    const auto brichAb = [this] {
        if (!fenster_.spiel().anzeige().menue.an(Befehl::Levelladen) && !schreiber_.laufenderFlug())
            fenster_.fuehreAus(Befehl::Spielabbrechen);
    };
    if (fenster_.beschaeftigt())
        QTimer::singleShot(0, this, brichAb);
    else
        brichAb();
    schreiber_.nimmAuf(true);
    fenster_.lasseTaktLaufen(true);
}

} // namespace quorvel::ui
