// The level chooser's way through the game: the chosen level played, "Nochmal", "Nächstes Level", par flights.
#include "levelweg.h"

#include "extrasmenue.h"
#include "gewinnfenster.h"
#include "hauptfenster.h"
#include "levelorte.h"
#include "qt_umgebung.h"
#include "spielansicht.h"
#include "tastatur.h"

#include "kampagne/geoeffnete.h"
#include "rekorde/flugschreiber.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtDebug>

#include <cassert>

namespace quorvel::ui {
namespace {

// Takes a level from the chooser to a running game, and from that game's end to the panel with the
// next choices. A pick runs through spiele(), a repeat or next level through spieleWartend(); both
// end in spieleJetzt(), which loads and starts the level with the game's own commands. The game
// reports back through nachBefehl() and nachTakt(), which hand a finished game to beiSpielende().
// weg_ names the level and laeuft_ says that its game runs; the message hooks leave the outcome in
// ende_ for nachTakt() to read. Beside this, stelleZusammen() orders missing par flights and
// hoereParErgebnis() files them.
constexpr Extrazeile LevelwahlZeile{"Levelwahl", QT_TRANSLATE_NOOP("Extras", "Levelwahl…"), nullptr, "Ctrl+Shift+L",
                                    Haken::Keiner};

QString alsText(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Goes through the file system's encoding, not plain UTF-8 as alsText() does; alsQString() is the
// way back, so both must use the same pair of functions.
std::filesystem::path alsPfad(const QString& pfad)
{
    return std::filesystem::path(QFile::encodeName(pfad).toStdString());
}

QString alsQString(const std::filesystem::path& pfad)
{
    return QFile::decodeName(pfad.c_str());
}

// Compares the files, not the spelling: "a/./x.qv" and "a/x.qv" are equal. An error, such as a
// file that is gone, counts as different instead of throwing.
bool gleicheDatei(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code fehler;
    return std::filesystem::equivalent(a, b, fehler);
}

} // namespace

Levelweg::Levelweg(Hauptfenster& fenster, Extrasmenue& menue, Beste beste, std::function<void()> beendeZuschauen)
    : fenster_(fenster)
    , ablauf_(fenster.ablauf())
    , beste_(std::move(beste))
    , beendeZuschauen_(std::move(beendeZuschauen))
    , orte_(levelOrte())
    , parbuch_(std::make_unique<kampagne::Parbuch>(alsPfad(parOrdner())))
    , titel_(fenster.windowTitle())
{
    // Both are called later without another check.
    assert(beste_ && beendeZuschauen_);
    ablauf_.beobachte(*this);
    aktion_ = &menue.fuegeHinzu(LevelwahlZeile, [this](bool) { oeffne(); });
    leiste_ = new Weiterleiste(&fenster_);
    leiste_->beiNochmal = [this] {
        if (weg_)
            spieleWartend(*weg_);
    };
    leiste_->beiNaechstem = [this] {
        if (!weg_)
            return;
        // The levels are listed at the click, not when the panel was shown. The pointer found
        // below points into this list, so the list has to outlive its use; after the last level
        // there is none and the click does nothing.
        const kampagne::Levelwahl wahl = kampagne::listeLevels(orteInSprache());
        if (const kampagne::Level* naechstes = wahl.naechstes(*weg_))
            spieleWartend(naechstes->pfad);
    };
    leiste_->beiLevelwahl = [this] { oeffne(); };
    tasteHinweis_ = new QLabel(&fenster_);
    tasteHinweis_->setObjectName(QStringLiteral("TasteDruecken"));
    tasteHinweis_->setStyleSheet(QStringLiteral("QLabel { background: rgba(0, 0, 0, 160); color: white; padding: 4px 10px; }"));
    tasteHinweis_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tasteHinweis_->hide();
    setzeParsuche({}, true);

    QtUmgebung& umgebung = fenster_.umgebung();
    umgebung.vorMeldung = [this](QMessageBox& box) {
        if (!laeuft_ || !weg_)
            return;
        // Noted now because nachTakt() sees only that the game is over, not how.
        ende_ = Weiterleiste::Ende::Verloren;
        // The rules' box, with "Nochmal" first: Enter plays the level again at once.
        QPushButton* nochmal =
            box.addButton(QCoreApplication::translate("Levelwahl", "Nochmal"), QMessageBox::AcceptRole);
        nochmal->setObjectName(QStringLiteral("Nochmal"));
        box.setDefaultButton(nochmal);
        box.setEscapeButton(box.button(QMessageBox::Ok)); // Esc closes it, as the game's own box
        // Only remembers the wish, since the game is still inside its tick; beiSpielende() acts on
        // it. Another button sets it back to false.
        connect(&box, &QMessageBox::buttonClicked, this,
                [this, nochmal](QAbstractButton* knopf) { nochmalGewuenscht_ = knopf == nochmal; });
    };
    umgebung.nachGewinnfenster = [this] {
        if (laeuft_ && weg_)
            ende_ = Weiterleiste::Ende::Gewonnen;
    };
    // On the application the filter sees the events of all its objects, so eventFilter() has to
    // check the receiver itself.
    QCoreApplication::instance()->installEventFilter(this);
}

// Takes back each hook that captured this; one left behind would call into a destroyed object. The
// application may already be gone, hence the check.
Levelweg::~Levelweg()
{
    ablauf_.vergiss(*this);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    fenster_.umgebung().vorMeldung = nullptr;
    fenster_.umgebung().nachGewinnfenster = nullptr;
}

// Sets the language at each call, so a list made after a change of language follows it.
const kampagne::Orte& Levelweg::orteInSprache()
{
    orte_.sprache = levelSprache();
    return orte_;
}

void Levelweg::setzeOrte(kampagne::Orte orte, const std::filesystem::path& parOrdner)
{
    orte_ = std::move(orte);
    parbuch_ = std::make_unique<kampagne::Parbuch>(parOrdner);
}

// The old search is gone before the new one is made, so two never run side by side. The callback
// belongs to the search object and must be set again each time.
void Levelweg::setzeParsuche(autopilot::Budget budget, bool nebenbei)
{
    parsuche_.reset();
    parsuche_ = std::make_unique<Parsuche>(budget, nebenbei);
    parsuche_->beiErgebnis = [this](const Parsuche::Ergebnis& e) { hoereParErgebnis(e); };
}

// Orders a search where no par is known, the file has a hash to file the result under, and no
// earlier search is noted as fruitless. A level with parTakte set is skipped.
kampagne::Levelwahl Levelweg::stelleZusammen()
{
    kampagne::Levelwahl wahl = kampagne::stelleZusammen(orteInSprache(), beste_(), *parbuch_);
    // What is not known yet is found out of sight, one level at a time.
    for (const kampagne::Kapitel& kapitel : wahl.kapitel)
        for (const kampagne::Level& level : kapitel.levels)
            if (!level.parTakte && !level.sha256.empty() && !parbuch_->ohnePar(level.sha256))
                parsuche_->suche(level.pfad, level.sha256);
    return wahl;
}

void Levelweg::oeffne()
{
    // Must come before the window below, which is given a reference to it. The sprites are loaded
    // at the first opening and kept for the whole run.
    if (!vorschau_) {
        static const Spritebilder bilder = Spritebilder::lade();
        vorschau_ = std::make_unique<Vorschaubilder>(bilder);
    }
    if (!wahlfenster_) {
        wahlfenster_ = std::make_unique<Levelwahlfenster>(*vorschau_, &fenster_);
        wahlfenster_->beiWahl = [this](const std::filesystem::path& level) { spiele(level); };
    }
    wahlfenster_->feld().setzeEigenenOrdner(eigenerLevelOrdner());
    kampagne::Levelwahl wahl = stelleZusammen();
    // The level played last; before any, the first one not won yet.
    std::filesystem::path auswahl = weg_.value_or(zuletzt_);
    // Fills the selection only while it is empty, so the first level without a best stays. If all
    // are won, it remains empty.
    for (const kampagne::Kapitel& kapitel : wahl.kapitel)
        for (const kampagne::Level& level : kapitel.levels)
            if (auswahl.empty() && !level.beste)
                auswahl = level.pfad;
    wahlfenster_->zeige(std::move(wahl), auswahl);
}

// While the game is busy the call posts itself again, with its own copy of the path. With this as
// context, the timer is dropped if the object goes first.
void Levelweg::spiele(const std::filesystem::path& level)
{
    // Never inside a command or tick of the game (a box, the freeze): a moment later.
    if (ablauf_.beschaeftigt()) {
        QTimer::singleShot(0, this, [this, level] { spiele(level); });
        return;
    }
    spieleJetzt(level, false);
}

void Levelweg::spieleWartend(const std::filesystem::path& level)
{
    if (ablauf_.beschaeftigt()) {
        QTimer::singleShot(0, this, [this, level] { spieleWartend(level); });
        return;
    }
    spieleJetzt(level, true);
}

// The order matters: end the old game, forget weg_, load, set weg_, start. The path is taken by
// value because weg_.reset() would otherwise destroy a path passed in from weg_ itself.
void Levelweg::spieleJetzt(const std::filesystem::path level, const bool warten)
{
    leiste_->hide();
    legeLos();
    if (warten)
        fenster_.gewinnfenster().hide(); // it would cover the field of the next game
    beendeZuschauen_();
    // "Level laden" must be open: a game running is broken off (recorded as such); a level
    // loaded and not started is started and broken off unrecorded, as if it was never loaded.
    const Menue& menue = ablauf_.anzeige().menue;
    if (menue.an(Befehl::Spielabbrechen))
        ablauf_.fuehreAus(Befehl::Spielabbrechen);
    if (menue.an(Befehl::Spielstarten)) {
        // Recording is off for just this pair of commands and must be back on before the real
        // start.
        ablauf_.schreiber().nimmAuf(false);
        ablauf_.fuehreAus(Befehl::Spielstarten);
        ablauf_.fuehreAus(Befehl::Spielabbrechen);
        ablauf_.schreiber().nimmAuf(true);
    }
    // Hidden a second time: breaking off a chooser game above goes through nachBefehl() to
    // beiSpielende(), which shows the panel again.
    leiste_->hide();
    weg_.reset();
    // Tells nachBefehl() that this load is the chooser's own; otherwise it would count as leaving
    // the chooser's way.
    eigeneLadung_ = true;
    ablauf_.ladeLevelDatei(alsQString(level));
    eigeneLadung_ = false;
    if (!menue.an(Befehl::Spielstarten))
        return; // the rules said why in their error box
    // Must be set before the start command, because nachBefehl() compares the started flight's
    // file with weg_ to decide laeuft_.
    weg_ = level;
    zuletzt_ = level;
    const kampagne::Levelwahl wahl = kampagne::listeLevels(orteInSprache());
    const kampagne::Level* eintrag = wahl.finde(level);
    setzeTitel(eintrag ? alsText(eintrag->name) : alsQString(level.filename()));
    if (warten) {
        // Keys held or pressed since the last game are not the new game's.
        fenster_.tastatur().allesLoslassen();
        // Held before the start, so that no tick can slip through. nachBefehl() leaves the hold
        // alone for the start command.
        ablauf_.halteTakt(true);
    }
    ablauf_.fuehreAus(Befehl::Spielstarten);
    if (warten && ablauf_.anzeige().timerAn) {
        tasteHinweis_->setText(QCoreApplication::translate("Levelwahl", "Taste drücken"));
        tasteHinweis_->adjustSize();
        const QWidget* flaeche = fenster_.centralWidget();
        const Spielansicht& ansicht = fenster_.spielansicht();
        // Without a scale there is no picture rectangle to use, so the whole view stands in. The
        // next line moves it into the main window's coordinates, as the label is a child of that
        // window.
        QRect bild = ansicht.massstab() > 0 ? ansicht.bildRechteck() : QRect(QPoint(0, 0), ansicht.size());
        bild.translate(flaeche->mapTo(&fenster_, QPoint(0, 0)));
        // Centred, with its lower edge 8 pixels above 500/541 of the picture's height. For a
        // picture 541 high at top 0 and a label 30 high, the label's top is 500 - 30 - 8 = 462.
        tasteHinweis_->move(bild.left() + (bild.width() - tasteHinweis_->width()) / 2,
                            bild.top() + bild.height() * 500 / 541 - tasteHinweis_->height() - 8);
        tasteHinweis_->show();
        tasteHinweis_->raise();
    } else {
        legeLos();
    }
}

void Levelweg::legeLos()
{
    tasteHinweis_->hide();
    if (ablauf_.taktGehalten())
        ablauf_.halteTakt(false);
}

void Levelweg::setzeTitel(const QString& level)
{
    fenster_.setWindowTitle(level.isEmpty() ? titel_ : titel_ + QStringLiteral(" – ") + level);
}

void Levelweg::nachBefehl(Befehl befehl)
{
    if (befehl != Befehl::Spielstarten && ablauf_.taktGehalten())
        legeLos(); // any other command ends the wait
    const Anzeige& a = ablauf_.anzeige();
    // A game is over when a level can be loaded again and the timer stands.
    const bool vorbei = a.menue.an(Befehl::Levelladen) && !a.timerAn;
    switch (befehl) {
    case Befehl::Levelladen:
        // A level loaded any other way (the file dialog, the command line, a watched flight).
        if (!eigeneLadung_ && a.menue.an(Befehl::Spielstarten)) {
            // Reached only if the load succeeded; after a failed one weg_ and the caption stay.
            weg_.reset();
            laeuft_ = false;
            leiste_->hide();
            setzeTitel({});
        }
        break;
    case Befehl::Spielstarten:
        if (!a.timerAn)
            break;
        leiste_->hide();
        if (const rekorde::Flug* flug = ablauf_.schreiber().laufenderFlug()) {
            // A level of the player's from elsewhere, played: the chooser lists it from now on.
            const std::filesystem::path pfad = flug->levelPfad;
            if (kampagne::istFremd(orte_, pfad) && !orte_.geoeffnete.empty())
                if (const std::optional<std::string> fehler = kampagne::GeoeffneteLevels(orte_.geoeffnete).merke(pfad))
                    qWarning().noquote() << "the level could not be remembered:" << QString::fromStdString(*fehler);
            // A started game counts as the chooser's only if its file is the chosen one.
            laeuft_ = weg_ && gleicheDatei(pfad, *weg_);
        }
        takte_ = 0;
        break;
    case Befehl::Spielabbrechen:
        if (laeuft_ && vorbei)
            beiSpielende(Weiterleiste::Ende::Abgebrochen);
        break;
    default: break;
    }
}

void Levelweg::nachTakt(bool lief)
{
    if (!laeuft_)
        return;
    // Counts before the check for the end, so the winning tick is included in the time the medal
    // is judged by.
    if (lief)
        ++takte_;
    const Anzeige& a = ablauf_.anzeige();
    if (a.menue.an(Befehl::Levelladen) && !a.timerAn)
        beiSpielende(ende_.value_or(Weiterleiste::Ende::Verloren));
}

// Clears the state of the finished game first, so that later ticks are ignored and the next game
// starts without an old outcome. weg_ stays, as the panel's buttons need it.
void Levelweg::beiSpielende(Weiterleiste::Ende ende)
{
    laeuft_ = false;
    ende_.reset();
    setzeTitel({}); // the level is no longer loaded
    if (!weg_)
        return;
    if (std::exchange(nochmalGewuenscht_, false)) {
        // Once the tick that ended the game has run to its end.
        QTimer::singleShot(0, this, [this, level = *weg_] { spieleWartend(level); });
        return;
    }
    // The free function, not the member: pars and order are enough here, so the bests are left
    // empty and no search is ordered.
    const kampagne::Levelwahl wahl = kampagne::stelleZusammen(orteInSprache(), {}, *parbuch_);
    const kampagne::Level* level = wahl.finde(*weg_);
    const kampagne::Level* naechstes = wahl.naechstes(*weg_);
    const kampagne::Medaille medaille =
        ende == Weiterleiste::Ende::Gewonnen && level ? kampagne::medailleFuer(takte_, level->parTakte)
                                                      : kampagne::Medaille::Keine;
    // A medal is given only if level was found, so level is not null in the first branch.
    const std::optional<kampagne::NaechsteMedaille> ziel =
        medaille != kampagne::Medaille::Keine ? kampagne::naechsteMedaille(takte_, level->parTakte) : std::nullopt;
    leiste_->zeige(ende, level ? alsText(level->name) : alsQString(weg_->filename()), medaille,
                   naechstes ? alsText(naechstes->name) : QString(), ziel, takte_);
    platziereLeiste();
}

void Levelweg::platziereLeiste()
{
    const QWidget* flaeche = fenster_.centralWidget();
    const Spielansicht& ansicht = fenster_.spielansicht();
    QRect bild = ansicht.massstab() > 0 ? ansicht.bildRechteck() : QRect(QPoint(0, 0), ansicht.size());
    bild.translate(flaeche->mapTo(&fenster_, QPoint(0, 0)));
    leiste_->platziere(bild);
}

void Levelweg::hoereParErgebnis(const Parsuche::Ergebnis& e)
{
    if (e.pruefung.flug) {
        const std::int64_t takte = e.pruefung.flug->kopf.ergebnis.takte;
        if (const std::optional<std::string> fehler = parbuch_->nimmAuf(*e.pruefung.flug))
            qWarning().noquote() << "the par flight could not be kept:" << QString::fromStdString(*fehler);
        if (wahlfenster_)
            wahlfenster_->feld().setzePar(e.sha256, takte);
    } else if (e.gesucht) {
        // Noted only when a search really took place; otherwise the level is asked for again at
        // the next opening.
        parbuch_->merkeOhnePar(e.sha256, e.pruefung.fehler);
    }
}

bool Levelweg::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    if (ablauf_.taktGehalten() && tasteHinweis_->isVisible() && empfaenger == fenster_.windowHandle()) {
        // The player's first key or touch on the window starts the game; the key goes on to the
        // game's keys (held for its first tick).
        const QEvent::Type art = ereignis->type();
        const auto* taste = art == QEvent::KeyPress ? static_cast<const QKeyEvent*>(ereignis) : nullptr;
        // A modifier alone does not start the game, nor does the auto-repeat of a key still held
        // down.
        const bool modifikator = taste && (taste->key() == Qt::Key_Shift || taste->key() == Qt::Key_Control ||
                                           taste->key() == Qt::Key_Alt || taste->key() == Qt::Key_Meta);
        if ((taste && !taste->isAutoRepeat() && !modifikator) || art == QEvent::MouseButtonPress ||
            art == QEvent::TouchBegin)
            legeLos();
    }
    if (ereignis->type() != QEvent::KeyPress || !leiste_->isVisible() || QApplication::activeModalWidget())
        return false;
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    if (taste != Qt::Key_Return && taste != Qt::Key_Enter)
        return false;
    // The key reaches the filter for the window first, then for the widget with the focus.
    const QWidget* gewinn = &fenster_.gewinnfenster();
    const auto* fensterObjekt = qobject_cast<const QWindow*>(empfaenger);
    const auto* widget = qobject_cast<const QWidget*>(empfaenger);
    const bool unseres = fensterObjekt
                             ? fensterObjekt == fenster_.windowHandle() || fensterObjekt == gewinn->windowHandle()
                             : widget && (widget->window() == &fenster_ || widget->window() == gewinn);
    // True swallows the key, so that Enter does not also reach the focused widget.
    return unseres && leiste_->waehleVorgabe();
}

} // namespace quorvel::ui
