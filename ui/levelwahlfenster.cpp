// The level chooser "Levelwahl": the levels as tiles chapter by chapter (thumbnail, name, bests, medal).
#include "levelwahlfenster.h"

#include "bestleistungen.h"
#include "medaillen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace quorvel::ui {
namespace {

// Free space around the tiles: the left and top start of the layout in ordneAn(), added again at
// the right and the bottom.
constexpr int Rand = 12;
// Height of a heading row; the heading of an empty chapter is 40 + 40 = 80 high, because the hint
// is part of its rectangle.
constexpr int KopfHoehe = 40;
constexpr int HinweisHoehe = 40; // the hint of an empty chapter
constexpr int KapitelAbstand = 10;
constexpr QPoint VorschauOrt{10, 8}; // in the tile
constexpr int MedaillenGroesse = 34;

// Reads the bytes as UTF-8, whatever the file system's encoding is; bytes that are not valid UTF-8
// become replacement characters.
QString alsText(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Without a beste the level counts as not won yet, so there is neither money nor a time to show.
QString besteText(const kampagne::Level& level)
{
    if (!level.beste)
        return QCoreApplication::translate("Levelwahl", "Noch nicht gewonnen");
    return QCoreApplication::translate("Levelwahl", "Geld %1 · %2")
        .arg(level.beste->meistesGeld)
        .arg(zeitText(level.beste->schnellsterSieg));
}

QString parText(const kampagne::Level& level)
{
    if (!level.parTakte)
        return QCoreApplication::translate("Levelwahl", "Autopilot: –");
    return QCoreApplication::translate("Levelwahl", "Autopilot: %1").arg(zeitText(*level.parTakte));
}

// The tile's last line: the medal held and the time the next one asks for ("Silber · Gold bis 1:23").
QString medaillenZeile(const kampagne::Level& level)
{
    // Without a win there is no time to pass on, and naechsteMedaille() gets an empty optional
    // instead of a zero that would look like a very fast win.
    const std::optional<kampagne::NaechsteMedaille> naechste = kampagne::naechsteMedaille(
        level.beste ? std::optional(level.beste->schnellsterSieg) : std::nullopt, level.parTakte);
    // When there is no next medal to ask for, the par time takes its place, so the line is not
    // left empty. A medal already held is put in front of either text.
    QString t = naechste ? naechsteMedailleText(*naechste) : parText(level);
    if (level.medaille != kampagne::Medaille::Keine)
        t = medaillenName(level.medaille) + QStringLiteral(" · ") + t;
    return t;
}

} // namespace

QString kapitelName(const kampagne::Kapitel& kapitel)
{
    // The player's own chapter has a fixed name, and a campaign chapter gets one only if its name
    // is empty. The cases that break share the return below, which shows the name from the data
    // untranslated.
    switch (kapitel.art) {
    case kampagne::Kapitelart::Eigene: return QCoreApplication::translate("Levelwahl", "Eigene Levels");
    case kampagne::Kapitelart::Kampagne:
        if (kapitel.name.empty())
            return QCoreApplication::translate("Levelwahl", "Weitere Levels");
        break;
    case kampagne::Kapitelart::Paket: break;
    }
    return alsText(kapitel.name);
}

QString fortschrittText(const kampagne::Fortschritt& f)
{
    QString t = QCoreApplication::translate("Levelwahl", "%1 von %2 gewonnen").arg(f.gewonnen).arg(f.levels);
    // From the best medal down, leaving out those with a count of zero: 3 of 8 won with gold 1,
    // silver 0 and bronze 2 gives "3 von 8 gewonnen · Gold 1 · Bronze 2".
    for (const auto& [anzahl, medaille] : {std::pair(f.autopilot, kampagne::Medaille::Autopilot),
                                           std::pair(f.gold, kampagne::Medaille::Gold),
                                           std::pair(f.silber, kampagne::Medaille::Silber),
                                           std::pair(f.bronze, kampagne::Medaille::Bronze)})
        if (anzahl > 0)
            t += QStringLiteral(" · %1 %2").arg(medaillenName(medaille)).arg(anzahl);
    return t;
}

// ---------------------------------------------------------------------------
// The tiles

Kachelfeld::Kachelfeld(Vorschaubilder& vorschau, QWidget* eltern)
    : QWidget(eltern)
    , vorschau_(vorschau)
{
    setObjectName(QStringLiteral("Kachelfeld"));
    setFocusPolicy(Qt::StrongFocus);
    // Tells Qt not to clear the background before painting. paintEvent() must therefore fill the
    // whole exposed area itself, or old pixels would remain between the tiles.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With an interval of zero the timer fires once the waiting events are handled. Since it is
    // single shot and restarted after each thumbnail, input and repaints get their turn between
    // two of them.
    vorschauTakt_.setSingleShot(true);
    vorschauTakt_.setInterval(0);
    connect(&vorschauTakt_, &QTimer::timeout, this, &Kachelfeld::maleNaechsteVorschau);
}

void Kachelfeld::setzeLevelwahl(kampagne::Levelwahl wahl)
{
    const kampagne::Level* vorher = auswahl();
    // The path is copied because the Level that vorher points to belongs to the old wahl_ and is
    // gone after the assignment below.
    const std::filesystem::path pfad = vorher ? vorher->pfad : std::filesystem::path();
    wahl_ = std::move(wahl);
    // The tiles and headings hold pointers into wahl_, so they must be rebuilt right after it is
    // replaced, before anything reads them.
    ordneAn();
    // Set directly, so beiAuswahl is not called for this step; it is called only if waehleAus()
    // then moves to a tile other than the first. A caller that shows the selection has to refresh
    // it itself, as Levelwahlfenster::zeige() does.
    auswahl_ = kacheln_.empty() ? -1 : 0;
    if (!pfad.empty())
        waehleAus(pfad);
    vorschauTakt_.start();
    update();
}

// The layout stays as it is, so the tiles keep their pointers; this relies on wahl_.setzePar()
// changing the levels in place. beiAuswahl is called although the selection has not moved, because
// the text shown for it may contain the par time or medal that just changed.
void Kachelfeld::setzePar(const std::string& sha256, std::int64_t parTakte)
{
    wahl_.setzePar(sha256, parTakte);
    update();
    if (beiAuswahl)
        beiAuswahl();
}

// Only a repaint is needed: the height of the hint is fixed, whatever the folder's name.
void Kachelfeld::setzeEigenenOrdner(const QString& ordner)
{
    eigenerOrdner_ = ordner;
    update();
}

// Lays out the chapters from top to bottom. A first chapter with 5 levels has its heading at y =
// 12 and its tiles from y = 52; the fifth (i = 4) goes to column 0, row 1, at (12, 248). Its (5 +
// 3) / 4 = 2 rows end at 444, the next chapter starts at 454, and if there is none hoehe_ becomes
// 466.
void Kachelfeld::ordneAn()
{
    kacheln_.clear();
    koepfe_.clear();
    const int breite = Spalten * KachelGroesse.width();
    int y = Rand;
    for (const kampagne::Kapitel& kapitel : wahl_.kapitel) {
        const int hinweis = kapitel.levels.empty() ? HinweisHoehe : 0;
        koepfe_.push_back({&kapitel, QRect(Rand, y, breite, KopfHoehe + hinweis)});
        y += KopfHoehe + hinweis;
        for (std::size_t i = 0; i < kapitel.levels.size(); ++i) {
            const int spalte = static_cast<int>(i) % Spalten, zeile = static_cast<int>(i) / Spalten;
            const QRect r(QPoint(Rand + spalte * KachelGroesse.width(), y + zeile * KachelGroesse.height()),
                          KachelGroesse);
            const kampagne::Level& level = kapitel.levels[i];
            kacheln_.push_back({&level, r, vorschauschluessel(level.pfad, level.sha256)});
        }
        // Rounds up to whole rows; an empty chapter gives (0 + 3) / 4 = 0 rows.
        y += static_cast<int>((kapitel.levels.size() + Spalten - 1) / Spalten) * KachelGroesse.height();
        y += KapitelAbstand;
    }
    hoehe_ = y + Rand;
    // The scroll area leaves the size of its widget alone by default, so the field must take its
    // new size itself for the scroll range to fit.
    resize(sizeHint());
    updateGeometry();
}

QSize Kachelfeld::sizeHint() const
{
    return {Spalten * KachelGroesse.width() + 2 * Rand, hoehe_};
}

// A path that is not listed leaves the selection alone. The tile is found by comparing addresses,
// which works because the tiles point to the levels within wahl_ itself.
void Kachelfeld::waehleAus(const std::filesystem::path& pfad)
{
    if (const kampagne::Level* level = wahl_.finde(pfad))
        for (std::size_t i = 0; i < kacheln_.size(); ++i)
            if (kacheln_[i].level == level)
                setzeAuswahl(static_cast<int>(i));
}

// Null when there are no tiles. The pointer is good only until the next setzeLevelwahl(), so a
// caller that needs the level for longer must copy what it uses.
const kampagne::Level* Kachelfeld::auswahl() const
{
    return auswahl_ >= 0 && auswahl_ < anzahlKacheln() ? kacheln_[static_cast<std::size_t>(auswahl_)].level : nullptr;
}

// An index outside the tiles gives an empty rectangle; setzeAuswahl() relies on this, since
// updating an empty rectangle does nothing.
QRect Kachelfeld::kachelRechteck(int index) const
{
    return index >= 0 && index < anzahlKacheln() ? kacheln_[static_cast<std::size_t>(index)].rechteck : QRect();
}

int Kachelfeld::fehlendeVorschauen() const
{
    // Counts tiles, not distinct keys: two tiles with the same missing thumbnail count as two.
    return static_cast<int>(std::count_if(kacheln_.begin(), kacheln_.end(),
                                          [this](const Kachel& k) { return vorschau_.gemalt(k.schluessel).isNull(); }));
}

void Kachelfeld::setzeAuswahl(int index)
{
    // Without tiles the upper limit below would be -1, and std::clamp() is undefined when it lies
    // under the lower one.
    if (kacheln_.empty())
        return;
    // Clamping lets the key handler pass index - 1 or + 1 unchecked: Left on the first tile gives
    // -1, becomes 0 and ends at the next test without a repaint or a call of beiAuswahl.
    index = std::clamp(index, 0, anzahlKacheln() - 1);
    if (index == auswahl_)
        return;
    // Both the tile left and the tile entered need a repaint, hence one update before the change
    // and one after it.
    update(kachelRechteck(auswahl_));
    auswahl_ = index;
    update(kachelRechteck(auswahl_));
    if (beiAuswahl)
        beiAuswahl();
}

int Kachelfeld::kachelBei(const QPoint& ort) const
{
    for (std::size_t i = 0; i < kacheln_.size(); ++i)
        if (kacheln_[i].rechteck.contains(ort))
            return static_cast<int>(i);
    return -1;
}

// Goes by the tiles' positions, not by index ± Spalten, so it also crosses headings and rows that
// are not full. The first loop finds the nearest row in the direction asked for, the second the
// tile in it closest to the present column. Going down from column 3 (left edge 612) to a row of
// two tiles (12 and 212), the distances are 600 and 400, so the second tile is taken.
int Kachelfeld::nachbarInZeile(int index, int richtung) const
{
    const QRect jetzt = kachelRechteck(index);
    int besteZeile = richtung < 0 ? INT_MIN : INT_MAX;
    for (const Kachel& k : kacheln_) {
        const int oben = k.rechteck.top();
        if (richtung < 0 ? (oben < jetzt.top() && oben > besteZeile) : (oben > jetzt.top() && oben < besteZeile))
            besteZeile = oben;
    }
    // No row lies further in that direction, so the index comes back unchanged and setzeAuswahl()
    // does nothing.
    if (besteZeile == INT_MIN || besteZeile == INT_MAX)
        return index;
    int bester = index, abstand = INT_MAX;
    for (std::size_t i = 0; i < kacheln_.size(); ++i) {
        const QRect& r = kacheln_[i].rechteck;
        if (r.top() == besteZeile && std::abs(r.left() - jetzt.left()) < abstand) {
            abstand = std::abs(r.left() - jetzt.left());
            bester = static_cast<int>(i);
        }
    }
    return bester;
}

void Kachelfeld::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Left: setzeAuswahl(auswahl_ - 1); break;
    case Qt::Key_Right: setzeAuswahl(auswahl_ + 1); break;
    case Qt::Key_Up: setzeAuswahl(nachbarInZeile(auswahl_, -1)); break;
    case Qt::Key_Down: setzeAuswahl(nachbarInZeile(auswahl_, 1)); break;
    case Qt::Key_Home: setzeAuswahl(0); break;
    case Qt::Key_End: setzeAuswahl(anzahlKacheln() - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const kampagne::Level* level = auswahl(); level && beiWahl)
            beiWahl(*level);
        break;
    // Other keys go to the base class, which ignores them so that they travel on to the parents;
    // that is how Escape reaches the dialog and closes it.
    default: QWidget::keyPressEvent(ereignis); return;
    }
    // A handled key must stop here: further up, the arrows would scroll the area and Enter would
    // press the dialog's default button as well.
    ereignis->accept();
}

void Kachelfeld::mousePressEvent(QMouseEvent* ereignis)
{
    // A press between the tiles or on a heading keeps the selection, but the field still takes the
    // focus.
    if (const int i = kachelBei(ereignis->position().toPoint()); i >= 0)
        setzeAuswahl(i);
    setFocus(Qt::MouseFocusReason);
}

void Kachelfeld::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const int i = kachelBei(ereignis->position().toPoint());
    // Only the left button chooses, although a single press of any button selects.
    if (i < 0 || ereignis->button() != Qt::LeftButton)
        return;
    setzeAuswahl(i);
    if (beiWahl)
        beiWahl(*kacheln_[static_cast<std::size_t>(i)].level);
}

// Tooltips are answered here because each tile has its own text, while a widget's toolTip property
// holds just one.
bool Kachelfeld::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::ToolTip) {
        auto* hilfe = static_cast<QHelpEvent*>(ereignis);
        const int i = kachelBei(hilfe->pos());
        if (i < 0) {
            QToolTip::hideText();
            // Over a gap or heading the old tip is hidden and the event is marked as ignored, so
            // no tip stays up for a tile the mouse has left.
            ereignis->ignore();
            return true;
        }
        const kampagne::Level& level = *kacheln_[static_cast<std::size_t>(i)].level;
        QString tipp = alsText(level.name);
        if (!level.info.beschreibung.empty())
            tipp += QStringLiteral("\n") + alsText(level.info.beschreibung);
        tipp += QStringLiteral("\n") + QString::fromStdString(level.pfad.string());
        // With the tile's rectangle given, Qt hides the tip as soon as the mouse leaves that tile.
        QToolTip::showText(hilfe->globalPos(), tipp, this, kacheln_[static_cast<std::size_t>(i)].rechteck);
        return true;
    }
    return QWidget::event(ereignis);
}

void Kachelfeld::changeEvent(QEvent* ereignis)
{
    // The tiles' texts are translated while painting and not stored, so a repaint is enough to
    // change their language.
    if (ereignis->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(ereignis);
}

void Kachelfeld::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    // Must come first: it is the background that WA_OpaquePaintEvent promises, and it would cover
    // anything drawn before it. Below, only headings and tiles that touch the exposed area are
    // drawn.
    maler.fillRect(ereignis->rect(), palette().base());
    for (const Kopf& kopf : koepfe_)
        if (kopf.rechteck.intersects(ereignis->rect()))
            maleKopf(maler, kopf);
    for (std::size_t i = 0; i < kacheln_.size(); ++i)
        if (kacheln_[i].rechteck.intersects(ereignis->rect()))
            maleKachel(maler, kacheln_[i], static_cast<int>(i) == auswahl_);
}

void Kachelfeld::maleKopf(QPainter& maler, const Kopf& kopf)
{
    QFont titelSchrift = font();
    titelSchrift.setBold(true);
    titelSchrift.setPointSizeF(font().pointSizeF() * 1.3);
    // Only the top KopfHoehe pixels of the rectangle; in an empty chapter the rest belongs to the
    // hint.
    const QRect zeile(kopf.rechteck.left() + 4, kopf.rechteck.top(), kopf.rechteck.width() - 8, KopfHoehe);
    maler.setFont(titelSchrift);
    maler.setPen(palette().color(QPalette::Text));
    const QString titel = kapitelName(*kopf.kapitel);
    maler.drawText(zeile, Qt::AlignLeft | Qt::AlignVCenter, titel);
    // Measured in the bold, larger font the title is drawn in, so the progress text starts 16
    // pixels after the title's real end.
    const int titelBreite = QFontMetrics(titelSchrift).horizontalAdvance(titel);
    maler.setFont(font());
    maler.setPen(palette().color(QPalette::PlaceholderText));
    if (!kopf.kapitel->levels.empty())
        maler.drawText(zeile.adjusted(titelBreite + 16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       fortschrittText(kampagne::fortschrittVon(*kopf.kapitel)));
    maler.setPen(palette().color(QPalette::Mid));
    maler.drawLine(zeile.left(), zeile.bottom() - 4, zeile.right(), zeile.bottom() - 4);
    // This must match the test in ordneAn(), which reserves HinweisHoehe only for a chapter
    // without levels; otherwise the hint would run into the tiles.
    if (kopf.kapitel->levels.empty()) {
        maler.setPen(palette().color(QPalette::PlaceholderText));
        const QString hinweis =
            eigenerOrdner_.isEmpty()
                ? QCoreApplication::translate("Levelwahl", "Noch keine Levels hier.")
                : QCoreApplication::translate("Levelwahl", "Noch keine eigenen Levels: lege .qv-Dateien in %1 ab, "
                                                           "oder spiele sie einmal mit „Level laden“.")
                      .arg(eigenerOrdner_);
        maler.drawText(QRect(zeile.left(), zeile.bottom(), zeile.width(), HinweisHoehe),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, hinweis);
    }
}

void Kachelfeld::maleKachel(QPainter& maler, const Kachel& kachel, bool gewaehlt)
{
    const kampagne::Level& level = *kachel.level;
    // The tile rectangles touch each other; 3 pixels less on each side leave 6 between two
    // neighbouring frames.
    const QRect r = kachel.rechteck.adjusted(3, 3, -3, -3);
    if (gewaehlt) {
        QColor hell = palette().color(QPalette::Highlight);
        hell.setAlpha(60);
        maler.fillRect(r, hell);
        // The frame is thicker while the field has the keyboard focus, so the player can see
        // whether the arrow keys will move the selection.
        maler.setPen(QPen(palette().color(QPalette::Highlight), hasFocus() ? 3 : 2));
        maler.drawRect(r.adjusted(1, 1, -2, -2));
    } else {
        maler.setPen(palette().color(QPalette::Midlight));
        maler.drawRect(r.adjusted(0, 0, -1, -1));
    }

    const QRect bild(kachel.rechteck.topLeft() + VorschauOrt, VorschauGroesse);
    // gemalt() only looks up what is there already. A missing thumbnail gets a placeholder here
    // and is painted later by maleNaechsteVorschau(), so that scrolling does not wait for it.
    const QImage vorschau = vorschau_.gemalt(kachel.schluessel);
    if (vorschau.isNull()) {
        maler.fillRect(bild, palette().color(QPalette::Button));
        maler.setPen(palette().color(QPalette::PlaceholderText));
        maler.drawText(bild, Qt::AlignCenter, QStringLiteral("…"));
    } else {
        maler.drawImage(bild.topLeft(), vorschau);
    }
    // Drawn after the picture because it lies over its top right corner.
    maleMedaille(maler, QRect(bild.right() - MedaillenGroesse - 2, bild.top() + 2, MedaillenGroesse, MedaillenGroesse),
                 level.medaille);

    const QFontMetrics masse(font());
    // Three lines follow under the picture, each one font height plus a pixel below the last and
    // shortened with "…" to the picture's width. The name is measured with the bold font it is
    // drawn in; the normal metrics would not match its width.
    int y = bild.bottom() + 4;
    const int zeile = masse.height() + 1;
    QFont fett = font();
    fett.setBold(true);
    maler.setFont(fett);
    maler.setPen(palette().color(QPalette::Text));
    maler.drawText(QRect(bild.left(), y, bild.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(fett).elidedText(alsText(level.name), Qt::ElideRight, bild.width()));
    y += zeile;
    maler.setFont(font());
    maler.setPen(palette().color(level.beste ? QPalette::Text : QPalette::PlaceholderText));
    maler.drawText(QRect(bild.left(), y, bild.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter,
                   masse.elidedText(besteText(level), Qt::ElideRight, bild.width()));
    y += zeile;
    maler.setPen(palette().color(QPalette::PlaceholderText));
    maler.drawText(QRect(bild.left(), y, bild.width(), zeile), Qt::AlignLeft | Qt::AlignVCenter,
                   masse.elidedText(medaillenZeile(level), Qt::ElideRight, bild.width()));
}

// Paints at most one missing thumbnail and then restarts the timer, so the calls form a chain that
// setzeLevelwahl() begins.
void Kachelfeld::maleNaechsteVorschau()
{
    // Those in sight first, then the rest from the top.
    const QRect sichtbar = visibleRegion().boundingRect();
    const Kachel* naechste = nullptr;
    // The second pass drops the condition of being in sight. While the field is hidden its visible
    // region is empty, so the first pass finds nothing and the thumbnails are still made from the
    // top.
    for (const bool nurSichtbar : {true, false}) {
        for (const Kachel& k : kacheln_)
            if ((!nurSichtbar || k.rechteck.intersects(sichtbar)) && vorschau_.gemalt(k.schluessel).isNull()) {
                naechste = &k;
                break;
            }
        if (naechste)
            break;
    }
    // Nothing is missing, so the timer is not restarted and the chain ends until new levels are
    // set.
    if (!naechste)
        return;
    // The image returned is not needed here; what counts is that gemalt() finds it afterwards. If
    // it did not, the same tile would be picked again at every turn.
    vorschau_.bild(naechste->schluessel);
    // Several tiles can share a key, and all of them can show the new image now.
    for (const Kachel& k : kacheln_)
        if (k.schluessel == naechste->schluessel)
            update(k.rechteck);
    vorschauTakt_.start();
}

// ---------------------------------------------------------------------------
// The window

Levelwahlfenster::Levelwahlfenster(Vorschaubilder& vorschau, QWidget* eltern)
    : QDialog(eltern)
{
    setObjectName(QStringLiteral("Levelwahl"));
    auto* anordnung = new QVBoxLayout(this);
    // Created without a parent, because setWidget() below hands it to the scroll area, which then
    // owns and deletes it.
    feld_ = new Kachelfeld(vorschau);
    bereich_ = new QScrollArea(this);
    bereich_->setObjectName(QStringLiteral("Levelbereich"));
    bereich_->setWidget(feld_);
    // zeige() makes the window wide enough for all columns, so there is no need to scroll
    // sideways.
    bereich_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich_->setFocusProxy(feld_);
    anordnung->addWidget(bereich_, 1);

    beschreibung_ = new QLabel(this);
    beschreibung_->setObjectName(QStringLiteral("Levelbeschreibung"));
    beschreibung_->setWordWrap(true);
    // The text comes from level files, so it must not be read as markup.
    beschreibung_->setTextFormat(Qt::PlainText);
    // Keeps room for three lines, so the tile area does not change its height between levels with
    // short and with longer texts up to that size.
    beschreibung_->setMinimumHeight(QFontMetrics(font()).height() * 3);
    beschreibung_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    anordnung->addWidget(beschreibung_);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    spielen_ = new QPushButton(this);
    spielen_->setObjectName(QStringLiteral("Spielen"));
    spielen_->setDefault(true);
    schliessen_ = new QPushButton(this);
    schliessen_->setObjectName(QStringLiteral("Schliessen"));
    knoepfe->addWidget(spielen_);
    knoepfe->addWidget(schliessen_);
    anordnung->addLayout(knoepfe);

    // The button, Enter and a double click all end in waehle(), so the window closes in the same
    // way for each.
    connect(spielen_, &QPushButton::clicked, this, [this] {
        if (const kampagne::Level* level = feld_->auswahl())
            waehle(*level);
    });
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::reject);
    feld_->beiWahl = [this](const kampagne::Level& level) { waehle(level); };
    feld_->beiAuswahl = [this] { zeigeAuswahl(); };
    // Comes after the widgets and callbacks because it sets the buttons' texts and, through
    // zeigeAuswahl(), uses the field and the label. With no levels yet it leaves "Spielen"
    // disabled.
    beschrifte();
    setFocusProxy(feld_);
}

// setzeLevelwahl() first keeps the old selection or takes the first tile; a listed auswahl then
// overrides that. zeigeAuswahl() is called in any case, because the selected index may be
// unchanged while the level behind it is new.
void Levelwahlfenster::zeige(kampagne::Levelwahl wahl, const std::filesystem::path& auswahl)
{
    feld_->setzeLevelwahl(std::move(wahl));
    if (!auswahl.empty())
        feld_->waehleAus(auswahl);
    zeigeAuswahl();
    // The size is computed only when the window comes up, so one that is already open keeps the
    // size the player gave it.
    if (!isVisible()) {
        // Wide enough for the tiles, as high as the screen allows.
        const int breite = feld_->sizeHint().width() + bereich_->verticalScrollBar()->sizeHint().width() +
                           2 * bereich_->frameWidth() + layout()->contentsMargins().left() +
                           layout()->contentsMargins().right();
        const QRect platz = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
        // At most 85 percent of the free screen height and at least 300: with 1080 pixels free and
        // a field 466 high, the smaller of 918 and 626 is taken, so the window is 626 high.
        const int hoehe = std::min(platz.height() * 85 / 100, feld_->sizeHint().height() + 160);
        resize(breite, std::max(hoehe, 300));
    }
    show();
    raise();
    activateWindow();
    feld_->setFocus(Qt::OtherFocusReason);
}

void Levelwahlfenster::beschrifte()
{
    setWindowTitle(QCoreApplication::translate("Levelwahl", "Levelwahl"));
    spielen_->setText(QCoreApplication::translate("Levelwahl", "Spielen"));
    schliessen_->setText(QCoreApplication::translate("Levelwahl", "Schließen"));
    // The description contains translated words too, so it must be built anew along with the
    // labels.
    zeigeAuswahl();
}

// Brings the description, the "Spielen" button and the scroll position in line with the field's
// selection. It can be called at any time, also without levels: then the text is cleared and the
// button disabled.
void Levelwahlfenster::zeigeAuswahl()
{
    const kampagne::Level* level = feld_->auswahl();
    if (!level) {
        beschreibung_->clear();
        spielen_->setEnabled(false);
        return;
    }
    spielen_->setEnabled(true);
    const QRect r = feld_->kachelRechteck(feld_->auswahlIndex());
    // The margins are half a tile plus 4, so the whole tile comes into view and not just its
    // centre: 200 / 2 + 4 = 104 sideways and 196 / 2 + 4 = 102 up and down.
    bereich_->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 4, r.height() / 2 + 4);
    QString t = alsText(level->name);
    if (!level->info.autor.empty())
        t += QStringLiteral(" — ") +
             QCoreApplication::translate("Levelwahl", "von %1").arg(alsText(level->info.autor));
    if (!level->info.beschreibung.empty())
        t += QStringLiteral("\n") + alsText(level->info.beschreibung);
    // Best result and par are shown in every case, the medal held and the next one only if there
    // is one; joining a list puts the separator only between parts that exist.
    QStringList zeile;
    zeile << besteText(*level) << parText(*level);
    if (level->medaille != kampagne::Medaille::Keine)
        zeile << QCoreApplication::translate("Levelwahl", "Medaille: %1").arg(medaillenName(level->medaille));
    if (const std::optional<kampagne::NaechsteMedaille> naechste = kampagne::naechsteMedaille(
            level->beste ? std::optional(level->beste->schnellsterSieg) : std::nullopt, level->parTakte))
        zeile << naechsteMedailleText(*naechste);
    t += QStringLiteral("\n") + zeile.join(QStringLiteral(" · "));
    beschreibung_->setText(t);
}

void Levelwahlfenster::waehle(const kampagne::Level& level)
{
    // The path is copied because level lies in the field's own data, which beiWahl may replace,
    // for example by calling zeige() with new levels.
    const std::filesystem::path pfad = level.pfad;
    // Hidden before the callback: if beiWahl brings the window up again, a hide() after it would
    // close it at once.
    hide();
    if (beiWahl)
        beiWahl(pfad);
}

void Levelwahlfenster::changeEvent(QEvent* ereignis)
{
    // Only the window's own texts are renewed here; the tile field handles its language change in
    // its own changeEvent().
    if (ereignis->type() == QEvent::LanguageChange)
        beschrifte();
    QDialog::changeEvent(ereignis);
}

} // namespace quorvel::ui
