// The win window: its frame, text, timer, click and the rings drawn in not-xor mode.
#include "gewinnfenster.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cassert>

namespace quorvel::ui {
namespace {

constexpr int innenBreite = 360;
constexpr int innenHoehe = 345;
constexpr QPoint bildschirmPosition(192, 114);
constexpr QPoint flaechePosition(8, 8);
constexpr int taktMillisekunden = 100;
const QColor hintergrund(255, 4, 4);

QColor farbe(Farbwert f)
{
    return QColor(rotAnteil(f), gruenAnteil(f), blauAnteil(f));
}

// A painter that combines every pixel it touches by not-xor, without smoothing,
// so that a fill inverts each pixel under it exactly once.
void stelleNichtXorEin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
    p.setPen(Qt::NoPen);
}

} // namespace

void zeichneRing(QImage& flaeche, const Ring& ring)
{
    assert(flaeche.format() == QImage::Format_RGB32);
    const int d = ring.durchmesser();
    assert(d >= 4 && d <= 7);
    const QColor stift = farbe(ring.stift);
    QPainter p(&flaeche);
    stelleNichtXorEin(p);
    // Pixel by pixel, so that outline and fill never meet on one pixel; the part of a ring
    // beyond the surface is not drawn.
    for (int dy = 0; dy < d; ++dy) {
        for (int dx = 0; dx < d; ++dx) {
            const Ringpixel art = ringpixel(d, dx, dy);
            const QPoint punkt(ring.x + dx, ring.y + dy);
            if (art == Ringpixel::Aussen || !flaeche.rect().contains(punkt))
                continue;
            p.fillRect(QRect(punkt, QSize(1, 1)), art == Ringpixel::Rand ? stift : QColor(Qt::black));
        }
    }
}

Gewinnfenster::Gewinnfenster(QWidget* parent) : Gewinnfenster(Zufall::ausUhr(), parent) {}

Gewinnfenster::Gewinnfenster(Zufall zufall, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , zufall_(zufall)
    , flaeche_(flaecheBreite, flaecheHoehe, QImage::Format_RGB32)
{
    setWindowTitle(QStringLiteral("Quorvel"));
    setFixedSize(innenBreite, innenHoehe);
    move(bildschirmPosition);
    setAttribute(Qt::WA_OpaquePaintEvent); // paintEvent covers every pixel
    setAttribute(Qt::WA_QuitOnClose, false); // the game ends with its main window only

    QFont schrift;
    schrift.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    schrift.setBold(true);
    schrift.setPixelSize(29);
    setFont(schrift);

    // The surface starts black.
    flaeche_.fill(Qt::black);

    timer_.setInterval(taktMillisekunden);
    connect(&timer_, &QTimer::timeout, this, &Gewinnfenster::takt);
}

void Gewinnfenster::zeige()
{
    // A hidden window comes up on top of the others; one already open is brought to the front.
    if (isVisible())
        raise();
    else
        show();
}

QColor Gewinnfenster::textFarbe() const
{
    return farbe(schwung_.textFarbe);
}

void Gewinnfenster::takt()
{
    if (const std::optional<Ring> ring = schwung_.takt(zufall_))
        zeichneRing(flaeche_, *ring);
    update();
}

void Gewinnfenster::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), hintergrund);
    p.drawImage(flaechePosition, flaeche_);
    // The text lies over the surface, centred in the whole window, on a transparent background.
    p.setPen(textFarbe());
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, QCoreApplication::translate("Gewinnfenster", "GEWONNEN!"));
}

void Gewinnfenster::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // The text fills the window, so a click anywhere on it closes (hides) the window.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        close();
    else
        QWidget::mouseReleaseEvent(ereignis);
}

void Gewinnfenster::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    timer_.start();
}

void Gewinnfenster::hideEvent(QHideEvent* ereignis)
{
    timer_.stop();
    QWidget::hideEvent(ereignis);
}

} // namespace quorvel::ui
