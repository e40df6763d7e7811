// The main window's client area: playfield with background and sprites, "PAUSE" caption and status bar, drawn from Anzeige.
#include "spielansicht.h"

#include "farbschwung.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <utility>

namespace quorvel::ui {
namespace {

constexpr QColor Silber(192, 192, 192);
constexpr QColor Grau(128, 128, 128);
constexpr int LampenGroesse = 17;

// The eight lamps in the status bar, relative to it: top row boardings, bottom row deliveries.
constexpr std::array<QPoint, 8> LampenOrte{{{520, 4}, {520, 21}, {544, 4}, {544, 21},
                                           {568, 4}, {568, 21}, {592, 4}, {592, 21}}};

const QRect PauseRechteck(256, 245, 237, 50);

// A level may put a pad anywhere an int reaches; so far off the playfield
// every place looks the same, and the rectangle's far edge cannot overflow.
constexpr std::int32_t Weitab = 1 << 20;

QRect rechteck(Punkt p, int breite, int hoehe)
{
    return QRect(std::clamp(p.left, -Weitab, Weitab), std::clamp(p.top, -Weitab, Weitab), breite, hoehe);
}

// A sprite that moved or changed its picture: where it was and where it is.
void vergleiche(QRegion& region, Punkt vorher, Punkt jetzt, bool neuesBild, int breite, int hoehe)
{
    if (vorher != jetzt || neuesBild) {
        region += rechteck(vorher, breite, hoehe);
        region += rechteck(jetzt, breite, hoehe);
    }
}

// A lamp in its colour, grey when it has none.
QColor lampenFarbe(const Lampe& lampe)
{
    if (!lampe)
        return Grau;
    return QColor(rotAnteil(*lampe), gruenAnteil(*lampe), blauAnteil(*lampe));
}

} // namespace

Spielansicht::Spielansicht(const Anzeige& anzeige, const Spritebilder& bilder, QWidget* eltern)
    : QWidget(eltern)
    , anzeige_(anzeige)
    , bilder_(bilder)
    , textFont_(QStringLiteral("Liberation Sans"))
    , pauseFont_(QStringLiteral("Liberation Sans"))
    , gezeigt_(anzeige)
{
    setObjectName(QStringLiteral("Spielansicht"));
    setFixedSize(Breite, Hoehe);
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel is painted
    // The status texts are laid out for a narrow sans serif of 11 pixels; with the desktop's
    // default font the speed text could run into "Dauer".
    textFont_.setPixelSize(11);
    pauseFont_.setPixelSize(32);
    pauseFont_.setBold(true);
}

QRect Spielansicht::taxiRechteck() const
{
    return rechteck(anzeige_.taxi, TaxiBreite, TaxiHoehe);
}

QRegion Spielansicht::nimmAenderungen()
{
    const Anzeige& a = anzeige_;
    QRegion region;
    if (a.hintergrund != gezeigt_.hintergrund) {
        region = rect();
    } else {
        vergleiche(region, gezeigt_.taxi, a.taxi, a.taxiBild != gezeigt_.taxiBild, TaxiBreite, TaxiHoehe);
        vergleiche(region, gezeigt_.marker, a.marker, a.markerBild != gezeigt_.markerBild, MarkerGroesse, MarkerGroesse);
        for (int n = ErstesPad; n <= LetztesPad; ++n)
            vergleiche(region, gezeigt_.pad(n), a.pad(n), false, PadBreite, PadHoehe);
        if (a.pauseSichtbar != gezeigt_.pauseSichtbar)
            region += PauseRechteck;
        if (a.lebenText != gezeigt_.lebenText || a.geschwindigkeitText != gezeigt_.geschwindigkeitText || a.dauerText != gezeigt_.dauerText ||
            a.geldText != gezeigt_.geldText || a.lampen != gezeigt_.lampen)
            region += QRect(0, PanelTop, Breite, PanelHoehe);
    }
    if (geist_ != gezeigterGeist_) {
        for (const std::optional<Geistbild>& g : {gezeigterGeist_, geist_})
            if (g)
                region += rechteck(g->taxi, TaxiBreite, TaxiHoehe);
    }
    gezeigt_ = a;
    gezeigterGeist_ = geist_;
    region += std::exchange(ausserDerReihe_, QRegion());
    return region & rect();
}

void Spielansicht::zeigeTaxiSofort()
{
    const QRect taxi = taxiRechteck() & rect();
    ausserDerReihe_ += taxi;
    repaint(taxi);
}

void Spielansicht::zeigeAenderungen()
{
    const QRegion region = nimmAenderungen();
    if (!region.isEmpty())
        update(region);
}

const QImage& Spielansicht::hintergrund()
{
    if (anzeige_.hintergrund != hintergrundQuelle_) {
        hintergrundQuelle_ = anzeige_.hintergrund;
        hintergrundBild_ = QImage();
        if (const Bild* bild = hintergrundQuelle_.get()) {
            assert(bild->breite >= 0 && bild->hoehe >= 0);
            assert(bild->pixel.size() == static_cast<std::size_t>(bild->breite) * static_cast<std::size_t>(bild->hoehe));
            if (bild->breite > 0 && bild->hoehe > 0) {
                const QImage ansicht(reinterpret_cast<const uchar*>(bild->pixel.data()), bild->breite, bild->hoehe,
                                     bild->breite * 4, QImage::Format_ARGB32);
                hintergrundBild_ = ansicht.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            }
        }
    }
    return hintergrundBild_;
}

void Spielansicht::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    maler.setClipRegion(ereignis->region());

    // Playfield: the window's face colour wherever the level picture doesn't reach.
    maler.fillRect(0, 0, Breite, PanelTop, palette().color(QPalette::Button));
    if (const QImage& bild = hintergrund(); !bild.isNull())
        maler.drawImage(QPoint(0, 0), bild, QRect(0, 0, Breite, PanelTop));

    if (geist_) {
        maler.setOpacity(0.5);
        maler.drawImage(rechteck(geist_->taxi, TaxiBreite, TaxiHoehe), bilder_.fuerTaxi(geist_->bild));
        maler.setOpacity(1);
    }
    maler.drawImage(taxiRechteck(), bilder_.fuerTaxi(anzeige_.taxiBild));
    for (int n = ErstesPad; n <= LetztesPad; ++n)
        maler.drawImage(rechteck(anzeige_.pad(n), PadBreite, PadHoehe), bilder_.pad(n));
    maler.drawImage(rechteck(anzeige_.marker, MarkerGroesse, MarkerGroesse), bilder_.fuerMarker(anzeige_.markerBild));

    // Texts are laid out before they are clipped: only what the repaint reaches is drawn.
    const QRegion& neu = ereignis->region();
    if (anzeige_.pauseSichtbar && neu.intersects(PauseRechteck)) {
        maler.setFont(pauseFont_);
        maler.setPen(QColor(255, 0, 0));
        maler.drawText(PauseRechteck, Qt::AlignCenter, QStringLiteral("PAUSE"));
    }

    // The status bar covers whatever reaches below the playfield.
    if (!neu.intersects(QRect(0, PanelTop, Breite, PanelHoehe)))
        return;
    maler.translate(0, PanelTop);
    maler.fillRect(0, 0, Breite, PanelHoehe, Silber);
    maler.setFont(textFont_);
    maler.setPen(Qt::black);
    const auto text = [&](int x, const std::string& inhalt) {
        maler.drawText(QRect(x, 16, Breite - x, PanelHoehe - 16), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       QString::fromStdString(inhalt));
    };
    text(16, anzeige_.lebenText);
    text(96, anzeige_.geschwindigkeitText);
    text(232, anzeige_.dauerText);
    text(328, anzeige_.geldText);
    maler.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < LampenOrte.size(); ++i) {
        maler.setBrush(lampenFarbe(anzeige_.lampen[i]));
        maler.drawEllipse(QRect(LampenOrte[i], QSize(LampenGroesse, LampenGroesse)));
    }
}

} // namespace quorvel::ui
