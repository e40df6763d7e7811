// The editor's picture of the level: background as the game shows it, pads, obstacles, start, landing spots, flight; mouse editing.
#include "levelansicht.h"

#include "game/farbwert.h"
#include "game/route.h"
#include "sprites/sprites.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace quorvel::editor {
namespace {

// Far beyond anything the view shows: places are clamped to it before they are drawn.
constexpr double Weitab = 1 << 20;
// A press becomes a drag when the mouse has moved this many screen pixels.
constexpr int ZiehSchwelle = 3;
// A handle's half width, in screen pixels.
constexpr double GriffHalb = 4.0;

// The fill is mostly transparent (alpha 70 of 255), so the background stays visible through an
// obstacle while its border is solid.
const QColor Aussen(72, 72, 80);
const QColor HindernisFuellung(255, 40, 40, 70);
const QColor HindernisRand(230, 30, 30);
const QColor AuswahlFarbe(255, 215, 0);
const QColor LandeFarbe(120, 230, 255);
const QColor FlugFarbe(255, 235, 60);
const QColor FehlerFarbe(255, 40, 200);

// Level coordinates can be as large as 32-bit integers go; cut to plus or minus 1048576 they still
// lie far outside the view, but the painter is spared extreme numbers.
double geklemmt(double v) { return std::clamp(v, -Weitab, Weitab); }

QColor farbeAus(Farbwert wert) { return QColor(rotAnteil(wert), gruenAnteil(wert), blauAnteil(wert)); }

QPen kosmetisch(const QColor& farbe, double breite, Qt::PenStyle art = Qt::SolidLine)
{
    // A cosmetic pen keeps its width in screen pixels whatever the painter's scale, so a line of
    // width 1 doesn't grow to 4 pixels at zoom 4.
    QPen stift(farbe, breite, art);
    stift.setCosmetic(true);
    return stift;
}

// The rectangle in playfield units as a painter can hold it, turned round if it is inverted.
QRectF flaeche(const Rechteck& r)
{
    // Sorting the edges gives a width and height of zero or more: left 50 and right 20 become the
    // span 20 to 50. The inversion is lost here, so a caller that wants to show it must look at
    // the Rechteck itself.
    const double l = geklemmt(std::min(r.left, r.right)), rr = geklemmt(std::max(r.left, r.right));
    const double t = geklemmt(std::min(r.top, r.bottom)), b = geklemmt(std::max(r.top, r.bottom));
    return QRectF(QPointF(l, t), QPointF(rr, b));
}

Rechteck verschoben(const Rechteck& r, std::int64_t dx, std::int64_t dy)
{
    // The sum is made in 64 bits and then held to the 32-bit range, so moving an edge at the limit
    // stops there instead of overflowing. The edges are clamped one by one, so a rectangle pushed
    // against the limit gets smaller.
    const auto plus = [](std::int32_t v, std::int64_t d) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v + d, std::numeric_limits<std::int32_t>::min(),
                                                                  std::numeric_limits<std::int32_t>::max()));
    };
    return {plus(r.left, dx), plus(r.top, dy), plus(r.right, dx), plus(r.bottom, dy)};
}

// The handles of a rectangle: where each one sits.
std::array<std::pair<Griff, QPointF>, 8> griffe(const Rechteck& r)
{
    // The edges are not sorted here, unlike in flaeche: a handle belongs to the edge it is named
    // for. With left 50 and right 20 the handle Links sits at x 50, to the right of Rechts.
    const double l = geklemmt(r.left), t = geklemmt(r.top), rr = geklemmt(r.right), b = geklemmt(r.bottom);
    const double mx = (l + rr) / 2, my = (t + b) / 2;
    return {{{Griff::LinksOben, {l, t}}, {Griff::Oben, {mx, t}}, {Griff::RechtsOben, {rr, t}}, {Griff::Rechts, {rr, my}},
             {Griff::RechtsUnten, {rr, b}}, {Griff::Unten, {mx, b}}, {Griff::LinksUnten, {l, b}}, {Griff::Links, {l, my}}}};
}

Qt::CursorShape zeigerFuer(Griff g)
{
    switch (g) {
    case Griff::Innen: return Qt::SizeAllCursor;
    case Griff::Links:
    case Griff::Rechts: return Qt::SizeHorCursor;
    case Griff::Oben:
    case Griff::Unten: return Qt::SizeVerCursor;
    case Griff::LinksOben:
    case Griff::RechtsUnten: return Qt::SizeFDiagCursor;
    case Griff::RechtsOben:
    case Griff::LinksUnten: return Qt::SizeBDiagCursor;
    }
    return Qt::ArrowCursor;
}

} // namespace

Levelansicht::Levelansicht(const Spritebilder& bilder, QWidget* eltern) : QWidget(eltern), bilder_(bilder)
{
    setObjectName(QStringLiteral("Levelansicht"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would come only while a button is held, and neither the cursor
    // shape nor mausUeber would follow a free mouse.
    setMouseTracking(true);
    // Qt then doesn't clear the widget before painting; paintEvent must therefore fill the whole
    // area itself, which its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(sizeHint());
}

QSize Levelansicht::sizeHint() const
{
    // The playfield begins at 0, so its right and bottom edges serve as width and height. The
    // margin is counted in level units and grows with the zoom.
    return QSize((Spielfeld.right + 2 * Rand) * zoom_, (Spielfeld.bottom + 2 * Rand) * zoom_);
}

void Levelansicht::zeige(const std::array<Punkt, 8>& pads, std::vector<Hindernis> hindernisse)
{
    pads_ = pads;
    hindernisse_ = std::move(hindernisse);
    // The selection holds an obstacle's index, not its position in the list, so it survives a new
    // list as long as that index is still there. The check has to come after the new list is
    // stored, because hindernisMit searches that list. A selected pad needs no check, as there are
    // eight pads in every list.
    if (auswahl_.art == Auswahl::Art::Hindernis && !hindernisMit(auswahl_.nummer))
        setzeAuswahl({});
    update();
}

void Levelansicht::zeigeHintergrund(std::shared_ptr<const Bild> bild)
{
    // Cleared first, so that a null or empty picture leaves no old background behind.
    hintergrund_ = QImage();
    if (bild && bild->breite > 0 && bild->hoehe > 0) {
        assert(bild->pixel.size() == static_cast<std::size_t>(bild->breite) * static_cast<std::size_t>(bild->hoehe));
        // This QImage only borrows the pixel memory, with 4 bytes per pixel and no padding between
        // rows. The conversion below makes an image with its own memory, so the view doesn't
        // depend on bild after this call.
        const QImage ansicht(reinterpret_cast<const uchar*>(bild->pixel.data()), bild->breite, bild->hoehe, bild->breite * 4,
                             QImage::Format_ARGB32);
        hintergrund_ = ansicht.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    update();
}

void Levelansicht::zeigeFlug(std::vector<Punkt> bahn, std::optional<Punkt> fehlerOrt)
{
    // An empty path together with no place of failure removes the drawing of an earlier proof.
    bahn_ = std::move(bahn);
    fehlerOrt_ = fehlerOrt;
    update();
}

void Levelansicht::setzeZoom(int zoom)
{
    assert(zoom >= 1 && zoom <= 4);
    // The zoom must be stored before setFixedSize, since sizeHint computes the new size from it.
    zoom_ = zoom;
    setFixedSize(sizeHint());
    update();
}

void Levelansicht::setzeRaster(Raster raster)
{
    raster_ = raster;
    update();
}

void Levelansicht::waehle(Auswahl auswahl)
{
    // An obstacle index not in the list becomes no selection. Pad numbers aren't checked here:
    // they must be 2 to 9, because padOrt uses them to index the array.
    if (auswahl.art == Auswahl::Art::Hindernis && !hindernisMit(auswahl.nummer))
        auswahl = {};
    setzeAuswahl(auswahl);
}

void Levelansicht::setzeAuswahl(Auswahl auswahl)
{
    // Selecting the same thing again sends no signal, so a receiver that answers auswahlGeaendert
    // by calling waehle with the same selection doesn't start a loop.
    if (auswahl == auswahl_)
        return;
    auswahl_ = auswahl;
    update();
    emit auswahlGeaendert();
}

QPoint Levelansicht::nachBildschirm(Punkt p) const
{
    return QPoint((p.left + Rand) * zoom_, (p.top + Rand) * zoom_);
}

Punkt Levelansicht::nachLevel(QPointF p) const
{
    // Rounded down, not toward zero, because a drag can leave the widget on the left or top. At
    // zoom 2, x = -1 gives -0.5 and then -1; cutting off the fraction would give 0, and the first
    // unit outside would count as inside.
    return {static_cast<std::int32_t>(std::floor(p.x() / zoom_)) - Rand,
            static_cast<std::int32_t>(std::floor(p.y() / zoom_)) - Rand};
}

QRectF Levelansicht::bildschirmRechteck(const Rechteck& r) const
{
    // Does by hand what paintEvent's scale and translate do, for drawing that happens after the
    // painter has been reset to screen pixels.
    const QRectF f = flaeche(r);
    return QRectF((f.left() + Rand) * zoom_, (f.top() + Rand) * zoom_, f.width() * zoom_, f.height() * zoom_);
}

const Hindernis* Levelansicht::hindernisMit(std::int32_t index) const
{
    // The result points into hindernisse_ and holds only until zeige puts a new list there.
    for (const Hindernis& h : hindernisse_)
        if (h.index == index)
            return &h;
    return nullptr;
}

Punkt Levelansicht::padOrt(int n) const
{
    // While a pad is dragged, its place comes from the drag and pads_ stays as it was. Painting
    // goes through here, so the pad and its landing spot move along, and dropping the drag state
    // is enough to undo the move on screen.
    if (ziehen_.art == Ziehart::Pad && ziehen_.begonnen && ziehen_.pad == n)
        return ziehen_.padJetzt;
    // Pads are numbered 2 to 9 and stored in slots 0 to 7.
    return pads_[static_cast<std::size_t>(n - 2)];
}

Rechteck Levelansicht::hindernisOrt(const Hindernis& h) const
{
    // The same rule as in padOrt, for moving and for resizing: the stored rectangle stays
    // unchanged until zeige brings a new list.
    if (ziehen_.art == Ziehart::Hindernis && ziehen_.begonnen && ziehen_.index == h.index)
        return ziehen_.hindernisJetzt;
    return h.rechteck;
}

std::optional<Griff> Levelansicht::griffBei(QPointF p) const
{
    if (auswahl_.art != Auswahl::Art::Hindernis)
        return std::nullopt;
    const Hindernis* h = hindernisMit(auswahl_.nummer);
    if (!h)
        return std::nullopt;
    // Distances are compared in screen pixels, up to 5 each way, so a handle is as easy to catch
    // at zoom 1 as at zoom 4. Where handles overlap on a tiny obstacle, the first in the list of
    // griffe wins: with no width and height that is LinksOben.
    for (const auto& [griff, ort] : griffe(h->rechteck)) {
        const QPointF schirm((ort.x() + Rand) * zoom_, (ort.y() + Rand) * zoom_);
        if (std::abs(schirm.x() - p.x()) <= GriffHalb + 1 && std::abs(schirm.y() - p.y()) <= GriffHalb + 1)
            return griff;
    }
    return std::nullopt;
}

// A pad is held by its picture and by its label above it; the higher number lies on top.
int Levelansicht::padBei(Punkt p) const
{
    // Searched from 9 down because malePads paints from 2 up, so the pad seen on top is the one
    // caught.
    for (int n = 9; n >= 2; --n) {
        const Punkt pad = pads_[static_cast<std::size_t>(n - 2)];
        // Subtracted in 64 bits, since a pad's place may lie near the 32-bit limits. The -11 below
        // takes in a strip across the pad's full width, as high as the number label.
        const std::int64_t x = std::int64_t{p.left} - pad.left, y = std::int64_t{p.top} - pad.top;
        if (x >= 0 && x < PadBreite && y >= -11 && y < PadHoehe)
            return n;
    }
    return 0;
}

const Hindernis* Levelansicht::hindernisBei(Punkt p) const
{
    // Two screen pixels expressed in level units. They make an obstacle without width catchable:
    // at zoom 1, left = right = 100 reaches from 98 to 102, which takes in the columns 98 to 101.
    const double toleranz = 2.0 / zoom_;
    // Searched backwards because later obstacles are painted over earlier ones. The test point is
    // the middle of the level unit, hence the 0.5.
    for (auto it = hindernisse_.rbegin(); it != hindernisse_.rend(); ++it) {
        const QRectF f = flaeche(it->rechteck).adjusted(-toleranz, -toleranz, toleranz, toleranz);
        if (f.contains(QPointF(p.left + 0.5, p.top + 0.5)))
            return &*it;
    }
    return nullptr;
}

void Levelansicht::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    maler.setClipRegion(ereignis->region());
    maler.fillRect(rect(), Aussen);
    // Scale comes before translate so that a point p lands at (p + Rand) * zoom, as in
    // nachBildschirm. The other way round the margin would stay Rand screen pixels wide, and the
    // mouse would no longer match the picture.
    maler.scale(zoom_, zoom_);
    maler.translate(Rand, Rand);
    maleSpielfeld(maler);
    maleHindernisse(maler);
    maleTaxis(maler);
    malePads(maler);
    maleFlug(maler);
    // The selection is painted last, to lie over everything, and in screen pixels, so that its
    // handles keep their size of 8 pixels at each zoom.
    maler.resetTransform();
    maleAuswahl(maler);
}

// The playfield as the game shows it: the picture from the top-left corner, unscaled and cut at
// 750 x 500, the window's face colour wherever it doesn't reach; the grid over it.
void Levelansicht::maleSpielfeld(QPainter& maler) const
{
    const QRect feld(0, 0, Spielfeld.right, Spielfeld.bottom);
    maler.fillRect(feld, palette().color(QPalette::Button));
    if (!hintergrund_.isNull())
        maler.drawImage(QPoint(0, 0), hintergrund_, feld);

    // Lines closer than 4 screen pixels would cover the picture: a grid of 3 is left out at zoom 1
    // and shown at zoom 2. The condition also guarantees a step above zero, without which the
    // loops wouldn't end.
    if (raster_.an() && raster_.groesse * zoom_ >= 4) {
        maler.setPen(kosmetisch(QColor(255, 255, 255, 45), 1));
        for (int x = raster_.groesse; x < feld.width(); x += raster_.groesse)
            maler.drawLine(QPointF(x, 0), QPointF(x, feld.height()));
        for (int y = raster_.groesse; y < feld.height(); y += raster_.groesse)
            maler.drawLine(QPointF(0, y), QPointF(feld.width(), y));
    }
    maler.setPen(kosmetisch(Qt::black, 1));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(feld);
}

// The obstacles (dashed when upside down) and the one being drawn.
void Levelansicht::maleHindernisse(QPainter& maler) const
{
    for (const Hindernis& h : hindernisse_) {
        const Rechteck r = hindernisOrt(h);
        // Taken from r itself, because flaeche sorts the edges and hides the inversion.
        const bool verkehrt = r.right < r.left || r.bottom < r.top;
        maler.setPen(kosmetisch(HindernisRand, 1, verkehrt ? Qt::DashLine : Qt::SolidLine));
        maler.setBrush(HindernisFuellung);
        maler.drawRect(flaeche(r));
    }
    // The rectangle can be missing even during this kind of drag: before the mouse has moved far
    // enough, or when gezeichnetesHindernis yields none.
    if (ziehen_.art == Ziehart::Neu && ziehen_.neu) {
        maler.setPen(kosmetisch(AuswahlFarbe, 1, Qt::DashLine));
        maler.setBrush(HindernisFuellung);
        maler.drawRect(flaeche(*ziehen_.neu));
    }
}

// The taxi's start, and where it stands when landed on each pad.
void Levelansicht::maleTaxis(QPainter& maler) const
{
    maler.setBrush(Qt::NoBrush);
    maler.drawImage(QRectF(TaxiStart.left, TaxiStart.top, TaxiBreite, TaxiHoehe), bilder_.fuerTaxi(TaxiBild::Design));
    maler.setPen(kosmetisch(LandeFarbe, 1, Qt::DotLine));
    maler.drawRect(QRectF(TaxiStart.left, TaxiStart.top, TaxiBreite, TaxiHoehe));
    for (int n = 2; n <= 9; ++n) {
        // Computed from padOrt, so the landing spot follows a pad while it is being dragged.
        const Punkt lande = landeplatz(padOrt(n));
        const QRectF ort(geklemmt(lande.left), geklemmt(lande.top), TaxiBreite, TaxiHoehe);
        maler.setOpacity(0.35);
        maler.drawImage(ort, bilder_.fuerTaxi(TaxiBild::Taxi));
        // Back to full opacity before the dotted frame, which would otherwise be as faint as the
        // taxi, as would everything painted later.
        maler.setOpacity(1.0);
        maler.drawRect(ort);
    }
}

// Pads with the game's pictures, their number and the colour of the lamp they light.
void Levelansicht::malePads(QPainter& maler) const
{
    QFont schrift = font();
    // The size is in level units here, since the painter is scaled: at zoom 3 the digits are 30
    // pixels high, and they keep fitting the 11-unit label.
    schrift.setPixelSize(10);
    schrift.setBold(true);
    maler.setFont(schrift);
    for (int n = 2; n <= 9; ++n) {
        const Punkt p = padOrt(n);
        const QRectF ort(geklemmt(p.left), geklemmt(p.top), PadBreite, PadHoehe);
        maler.drawImage(ort, bilder_.pad(n));
        maler.setPen(kosmetisch(Qt::black, 1));
        // The lamp the landing lights; pad 6 wins before its lamp would light: grey.
        maler.setBrush(n == LetzterHalt ? QColor(128, 128, 128) : farbeAus(haltAuf(n).farbe));
        maler.drawEllipse(QRectF(ort.left() + 1, ort.top() - 9, 7, 7));
        const QRectF schild(ort.right() - 11, ort.top() - 11, 11, 11);
        maler.fillRect(schild, QColor(0, 0, 0, 150));
        maler.setPen(Qt::white);
        maler.drawText(schild, Qt::AlignCenter, QString::number(n));
    }
}

// The proof's winning flight, or where it failed.
void Levelansicht::maleFlug(QPainter& maler) const
{
    if (!bahn_.empty()) {
        QPainterPath weg;
        // A flight's points are the taxi's top-left corners; half its size is added so that the
        // line runs through its middle.
        const auto mitte = [](Punkt t) {
            return QPointF(geklemmt(t.left) + TaxiBreite / 2.0, geklemmt(t.top) + TaxiHoehe / 2.0);
        };
        weg.moveTo(mitte(TaxiStart));
        for (const Punkt& t : bahn_)
            weg.lineTo(mitte(t));
        maler.setBrush(Qt::NoBrush);
        // The same path is drawn twice, a wider dark line below the yellow one, so that the flight
        // stands out on light and on dark backgrounds.
        maler.setPen(kosmetisch(QColor(0, 0, 0, 160), 3));
        maler.drawPath(weg);
        maler.setPen(kosmetisch(FlugFarbe, 1.5));
        maler.drawPath(weg);
    }
    if (fehlerOrt_) {
        const QPointF m(geklemmt(fehlerOrt_->left) + TaxiBreite / 2.0, geklemmt(fehlerOrt_->top) + TaxiHoehe / 2.0);
        maler.setPen(kosmetisch(FehlerFarbe, 2.5));
        maler.setBrush(Qt::NoBrush);
        // Radius 14 is in level units and grows with the zoom. The arms of the cross reach 9 each
        // way, about 12.7 along the diagonal, and so stay inside the circle.
        maler.drawEllipse(m, 14, 14);
        maler.drawLine(m + QPointF(-9, -9), m + QPointF(9, 9));
        maler.drawLine(m + QPointF(-9, 9), m + QPointF(9, -9));
    }
}

// The selection, with handles on an obstacle.
void Levelansicht::maleAuswahl(QPainter& maler) const
{
    maler.setBrush(Qt::NoBrush);
    maler.setPen(kosmetisch(AuswahlFarbe, 2));
    if (auswahl_.art == Auswahl::Art::Pad) {
        const Punkt p = padOrt(auswahl_.nummer);
        // Widened by 2 screen pixels on each side, so that the frame surrounds the pad's picture
        // and doesn't cover its edge.
        maler.drawRect(bildschirmRechteck(rechteckAus(p, PadBreite, PadHoehe)).adjusted(-2, -2, 2, 2));
    } else if (const Hindernis* h = auswahl_.art == Auswahl::Art::Hindernis ? hindernisMit(auswahl_.nummer) : nullptr) {
        // Taken through hindernisOrt, so frame and handles follow the obstacle while it is
        // dragged.
        const Rechteck r = hindernisOrt(*h);
        maler.drawRect(bildschirmRechteck(r));
        maler.setPen(kosmetisch(Qt::black, 1));
        maler.setBrush(AuswahlFarbe);
        for (const auto& [griff, ort] : griffe(r)) {
            const QPointF schirm((ort.x() + Rand) * zoom_, (ort.y() + Rand) * zoom_);
            maler.drawRect(QRectF(schirm.x() - GriffHalb, schirm.y() - GriffHalb, 2 * GriffHalb, 2 * GriffHalb));
        }
    }
}

void Levelansicht::mousePressEvent(QMouseEvent* ereignis)
{
    // Other buttons, and a press during a running drag, go to the base class; the running drag
    // keeps its state.
    if (ereignis->button() != Qt::LeftButton || ziehen_.art != Ziehart::Keine) {
        QWidget::mousePressEvent(ereignis);
        return;
    }
    const QPoint p = ereignis->position().toPoint();
    const Punkt lp = nachLevel(ereignis->position());
    Ziehen z;
    z.druck = p;
    z.levelDruck = lp;
    // Handles are tried first, because they lie on the selected obstacle's edge and a pad or
    // another obstacle there would otherwise take the press. Pads come before obstacles, as they
    // are painted over them, and a press on nothing clears the selection and may begin a new
    // obstacle.
    if (const auto griff = griffBei(ereignis->position())) {
        z.art = Ziehart::Hindernis;
        z.index = auswahl_.nummer;
        z.griff = *griff;
        // Needs no null check: griffBei returns a handle only when hindernisMit has found the
        // selected obstacle.
        z.hindernisStart = z.hindernisJetzt = hindernisMit(z.index)->rechteck;
    } else if (const int n = padBei(lp)) {
        setzeAuswahl({Auswahl::Art::Pad, n});
        z.art = Ziehart::Pad;
        z.pad = n;
        z.padStart = z.padJetzt = pads_[static_cast<std::size_t>(n - 2)];
    } else if (const Hindernis* h = hindernisBei(lp)) {
        setzeAuswahl({Auswahl::Art::Hindernis, h->index});
        z.art = Ziehart::Hindernis;
        z.index = h->index;
        z.griff = Griff::Innen;
        z.hindernisStart = z.hindernisJetzt = h->rechteck;
    } else {
        setzeAuswahl({});
        z.art = Ziehart::Neu;
    }
    ziehen_ = z;
}

void Levelansicht::zieheWeiter(QPoint p)
{
    Ziehen& z = ziehen_;
    // A click with a slightly unsteady hand moves nothing: 2 pixels across are too few, 2 across
    // and 1 down make 3 and begin the drag. Once begun it stays so, even when the mouse comes back
    // to where it was pressed.
    if (!z.begonnen && (p - z.druck).manhattanLength() < ZiehSchwelle)
        return;
    z.begonnen = true;
    const Punkt lp = nachLevel(p);
    // Measured from the press and applied to the starting place, not to the last one, so rounding
    // to the grid doesn't add up from move to move.
    const std::int64_t dx = std::int64_t{lp.left} - z.levelDruck.left;
    const std::int64_t dy = std::int64_t{lp.top} - z.levelDruck.top;
    switch (z.art) {
    case Ziehart::Keine: return;
    case Ziehart::Pad: z.padJetzt = ziehePad(z.padStart, dx, dy, raster_); break;
    case Ziehart::Hindernis: z.hindernisJetzt = zieheHindernis(z.hindernisStart, z.griff, dx, dy, raster_); break;
    case Ziehart::Neu: z.neu = gezeichnetesHindernis(z.levelDruck, lp, raster_); break;
    }
    update();
}

void Levelansicht::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPoint p = ereignis->position().toPoint();
    emit mausUeber(nachLevel(ereignis->position()));
    // A running drag returns early, so the cursor keeps its shape even when the mouse passes over
    // other pads or obstacles.
    if (ziehen_.art != Ziehart::Keine && (ereignis->buttons() & Qt::LeftButton)) {
        zieheWeiter(p);
        return;
    }
    // The same order of tests as in mousePressEvent, so the cursor announces what a press would
    // catch.
    if (const auto griff = griffBei(ereignis->position()))
        setCursor(zeigerFuer(*griff));
    else if (padBei(nachLevel(ereignis->position())) || hindernisBei(nachLevel(ereignis->position())))
        setCursor(Qt::SizeAllCursor);
    else
        setCursor(Qt::CrossCursor);
}

void Levelansicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton || ziehen_.art == Ziehart::Keine) {
        QWidget::mouseReleaseEvent(ereignis);
        return;
    }
    // The button may be released at a place no move event has reported, so the drag is carried to
    // that point first.
    zieheWeiter(ereignis->position().toPoint());
    // The drag state is cleared before the signals go out. Receivers then find the view idle, and
    // padOrt and hindernisOrt give the stored places again; a change that isn't answered through
    // zeige springs back on screen.
    const Ziehen z = std::exchange(ziehen_, Ziehen{});
    update();
    if (!z.begonnen)
        return;
    switch (z.art) {
    case Ziehart::Keine: return;
    case Ziehart::Pad:
        // A drag that ends where it began reports nothing.
        if (z.padJetzt != z.padStart)
            emit padVerschoben(z.pad, z.padJetzt);
        return;
    case Ziehart::Hindernis:
        if (z.hindernisJetzt != z.hindernisStart)
            emit hindernisGeaendert(z.index, z.hindernisJetzt);
        return;
    case Ziehart::Neu:
        if (z.neu)
            emit hindernisGezeichnet(*z.neu);
        return;
    }
}

bool Levelansicht::stoesseAn(int dx, int dy)
{
    // During a mouse drag the arrow key counts as used although nothing moves, so that it isn't
    // passed on to the parent widget.
    if (ziehen_.art != Ziehart::Keine)
        return true;
    if (auswahl_.art == Auswahl::Art::Pad) {
        const Punkt p = pads_[static_cast<std::size_t>(auswahl_.nummer - 2)];
        // The pad's place is passed as a rectangle without size, to use the clamped addition in
        // verschoben. As with the mouse, pads_ isn't changed here; the new place is only reported
        // by the signal.
        const Rechteck r = verschoben({p.left, p.top, p.left, p.top}, dx, dy);
        emit padVerschoben(auswahl_.nummer, {r.left, r.top});
        return true;
    }
    if (const Hindernis* h = auswahl_.art == Auswahl::Art::Hindernis ? hindernisMit(auswahl_.nummer) : nullptr) {
        emit hindernisGeaendert(h->index, verschoben(h->rechteck, dx, dy));
        return true;
    }
    return false;
}

void Levelansicht::keyPressEvent(QKeyEvent* ereignis)
{
    // Shift moves by one grid step but doesn't snap to the grid: with a grid of 10, x = 103
    // becomes 113. With the grid off, Shift makes no difference.
    const int schritt = (ereignis->modifiers() & Qt::ShiftModifier) && raster_.an() ? raster_.groesse : 1;
    switch (ereignis->key()) {
    case Qt::Key_Escape:
        // The first Escape drops a running drag and keeps the selection; the release that follows
        // finds no drag and changes nothing. Without a drag, Escape clears the selection.
        if (ziehen_.art != Ziehart::Keine) {
            ziehen_ = {};
            update();
        } else {
            setzeAuswahl({});
        }
        return;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Only an obstacle can be deleted, and not in the middle of a drag; it stays in the view
        // until zeige brings a list without it. The key is used up even when nothing is deleted.
        if (auswahl_.art == Auswahl::Art::Hindernis && ziehen_.art == Ziehart::Keine)
            emit loeschenVerlangt(auswahl_.nummer);
        return;
    case Qt::Key_Left:
        if (stoesseAn(-schritt, 0))
            return;
        break;
    case Qt::Key_Right:
        if (stoesseAn(schritt, 0))
            return;
        break;
    case Qt::Key_Up:
        if (stoesseAn(0, -schritt))
            return;
        break;
    case Qt::Key_Down:
        if (stoesseAn(0, schritt))
            return;
        break;
    default:
        break;
    }
    // Keys not used here, including arrows without a selection, go to the base class, which leaves
    // them to the parent widget.
    QWidget::keyPressEvent(ereignis);
}

} // namespace quorvel::editor
