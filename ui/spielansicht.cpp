// The main window's client area: playfield with background and sprites, "PAUSE" caption and status bar, drawn from Anzeige.
#include "spielansicht.h"

#include "farbschwung.h"
#include "groessenwahl.h"
#include "uebersetzung.h"

#include "game/route.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace quorvel::ui {
namespace {

const QRect Flaeche(0, 0, Spielansicht::Breite, Spielansicht::Hoehe); // the client area in the game's coordinates
constexpr QColor Silber(192, 192, 192);
constexpr QColor Grau(128, 128, 128);
constexpr int LampenGroesse = 17;

// Rounding towards minus infinity, also for negative numbers.
int abgerundet(int zaehler, int nenner)
{
    return zaehler >= 0 ? zaehler / nenner : -((-zaehler + nenner - 1) / nenner);
}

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

// The pad whose counted landing lights lamp i: the route's table; the last lamp is the last stop's.
int padDerLampe(std::size_t i)
{
    for (const Halt& halt : Route)
        if (halt.lampe == static_cast<int>(i))
            return halt.pad;
    return LetzterHalt;
}

// A number in white with a dark edge, readable on any picture and any lamp colour; nothing
// outside ort, which is all a repaint of it covers.
void maleNummer(QPainter& maler, const QRect& ort, int nummer)
{
    const QString text = QString::number(nummer);
    maler.save();
    maler.setClipRect(ort, Qt::IntersectClip);
    maler.setPen(Qt::black);
    for (const QPoint versatz : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        maler.drawText(ort.translated(versatz), Qt::AlignCenter, text);
    maler.setPen(Qt::white);
    maler.drawText(ort, Qt::AlignCenter, text);
    maler.restore();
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
    nummernFont_ = textFont_;
    nummernFont_.setPixelSize(9); // a pad is 9 pixels high
    nummernFont_.setBold(true);
}

void Spielansicht::setzePadnummern(bool an)
{
    if (an == padnummern_)
        return;
    padnummern_ = an;
    ausserDerReihe_ += Flaeche;
    zeigeAenderungen();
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
        region = Flaeche;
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
    return region & Flaeche;
}

void Spielansicht::zeigeTaxiSofort()
{
    const QRect taxi = taxiRechteck() & Flaeche;
    ausserDerReihe_ += taxi;
    repaint(imWidget(taxi));
}

void Spielansicht::zeigeAenderungen()
{
    const QRegion region = nimmAenderungen();
    if (!region.isEmpty())
        update(imWidget(region));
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
    if (massstab_ > 0) {
        maleVergroessert(ereignis->region());
        return;
    }
    QPainter maler(this);
    male(maler, ereignis->region());
}

void Spielansicht::male(QPainter& maler, const QRegion& neu)
{
    maler.setClipRegion(neu);

    // Playfield: the window's face colour wherever the level picture doesn't reach.
    maler.fillRect(0, 0, Breite, PanelTop, palette().color(QPalette::Button));
    if (const QImage& bild = hintergrund(); !bild.isNull())
        maler.drawImage(QPoint(0, 0), bild, QRect(0, 0, Breite, PanelTop));

    // A sprite the repaint does not reach is left out, so that its picture is decoded only when
    // it is first seen (a pad parked off the playfield never is).
    const auto maleSprite = [&](const QRect& ort, const auto& bild) {
        if (neu.intersects(ort))
            maler.drawImage(ort, bild());
    };
    if (geist_) {
        maler.setOpacity(0.5);
        maleSprite(rechteck(geist_->taxi, TaxiBreite, TaxiHoehe), [&]() -> const QImage& { return bilder_.fuerTaxi(geist_->bild); });
        maler.setOpacity(1);
    }
    maleSprite(taxiRechteck(), [&]() -> const QImage& { return bilder_.fuerTaxi(anzeige_.taxiBild); });
    for (int n = ErstesPad; n <= LetztesPad; ++n)
        maleSprite(rechteck(anzeige_.pad(n), PadBreite, PadHoehe), [&]() -> const QImage& { return bilder_.pad(n); });
    maleSprite(rechteck(anzeige_.marker, MarkerGroesse, MarkerGroesse),
               [&]() -> const QImage& { return bilder_.fuerMarker(anzeige_.markerBild); });
    if (padnummern_) {
        maler.setFont(nummernFont_);
        for (int n = ErstesPad; n <= LetztesPad; ++n)
            maleNummer(maler, rechteck(anzeige_.pad(n), PadBreite, PadHoehe), n);
    }

    // Texts are laid out before they are clipped: only what the repaint reaches is drawn.
    if (anzeige_.pauseSichtbar && neu.intersects(PauseRechteck)) {
        maler.setFont(pauseFont_);
        maler.setPen(QColor(255, 0, 0));
        maler.drawText(PauseRechteck, Qt::AlignCenter, QCoreApplication::translate("Spielansicht", "PAUSE"));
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
                       statusText(inhalt));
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
    if (padnummern_) {
        // In the gap to the lamp's right.
        maler.setFont(nummernFont_);
        for (std::size_t i = 0; i < LampenOrte.size(); ++i)
            maleNummer(maler, QRect(LampenOrte[i] + QPoint(LampenGroesse, 0), QSize(24 - LampenGroesse, LampenGroesse)),
                       padDerLampe(i));
    }
}

// ---------------------------------------------------------------------------
// Scaled: the client area at 1x in bild_, shown k device pixels per pixel.

namespace {

// How far smoothing reaches beyond a changed pixel, in pixels of the picture and of the game.
constexpr int Saum = 2;

// The device pixels that a rectangle of logical pixels touches.
QRect inGeraetepixeln(const QRect& r, qreal dpr)
{
    const int links = static_cast<int>(std::floor(r.left() * dpr));
    const int oben = static_cast<int>(std::floor(r.top() * dpr));
    const int rechts = static_cast<int>(std::ceil((r.right() + 1) * dpr));
    const int unten = static_cast<int>(std::ceil((r.bottom() + 1) * dpr));
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

// The logical pixels that a rectangle of device pixels touches.
QRect inLogischenPixeln(const QRect& r, qreal dpr)
{
    const int links = static_cast<int>(std::floor(r.left() / dpr));
    const int oben = static_cast<int>(std::floor(r.top() / dpr));
    const int rechts = static_cast<int>(std::ceil((r.right() + 1) / dpr));
    const int unten = static_cast<int>(std::ceil((r.bottom() + 1) / dpr));
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1));
}

// Every pixel of the part r of klein as a k x k block of gross, whose top left is at ort.
void vergroessere(const QImage& klein, const QRect& r, int k, QImage& gross, QPoint ort)
{
    assert(klein.format() == gross.format() && klein.depth() == 32);
    const QRect ziel = QRect(ort + r.topLeft() * k, r.size() * k) & gross.rect();
    if (ziel.isEmpty())
        return;
    for (int gy = ziel.top(); gy <= ziel.bottom(); ++gy) {
        const int y = abgerundet(gy - ort.y(), k);
        auto* zeile = reinterpret_cast<QRgb*>(gross.scanLine(gy));
        if (gy > ziel.top() && abgerundet(gy - 1 - ort.y(), k) == y) {
            // The same source row as the row above: copy it.
            const auto* oben = reinterpret_cast<const QRgb*>(gross.constScanLine(gy - 1));
            std::copy(oben + ziel.left(), oben + ziel.right() + 1, zeile + ziel.left());
            continue;
        }
        const auto* quelle = reinterpret_cast<const QRgb*>(klein.constScanLine(y));
        for (int gx = ziel.left(); gx <= ziel.right(); ++gx)
            zeile[gx] = quelle[abgerundet(gx - ort.x(), k)];
    }
}

} // namespace

void Spielansicht::setzeMassstab(int k)
{
    assert(k >= 0);
    setzeBildgroesse(k == 0 ? QSize() : QSize(Breite * k, Hoehe * k));
}

void Spielansicht::setzeBildgroesse(QSize geraetepixel)
{
    assert(geraetepixel.isEmpty() || (geraetepixel.width() >= Breite && geraetepixel.height() >= Hoehe));
    if (geraetepixel == ziel_)
        return;
    ziel_ = geraetepixel;
    const groessen::Masse ziel{ziel_.width(), ziel_.height()};
    massstab_ = ziel_.isEmpty() ? 0 : groessen::zwischenFaktor(ziel);
    gross_ = QImage(); // made anew at the next paint
    zwischen_ = QImage();
    if (massstab_ == 0)
        bild_ = QImage();
    else if (bild_.isNull())
        bild_ = QImage(Breite, Hoehe, QImage::Format_ARGB32_Premultiplied);
    if (massstab_ > 0 && !groessen::istGanzesVielfaches(ziel))
        zwischen_ = QImage(Breite * massstab_, Hoehe * massstab_, QImage::Format_ARGB32_Premultiplied);
    update();
}

QRect Spielansicht::bildRechteck() const
{
    const QSize geraet = (QSizeF(size()) * devicePixelRatioF()).toSize();
    const QSize bild = ziel_.isEmpty() ? QSize(Breite, Hoehe) : ziel_;
    return QRect(QPoint((geraet.width() - bild.width()) / 2, (geraet.height() - bild.height()) / 2), bild);
}

QRect Spielansicht::inGeraetepixelnDesBildes(const QRect& spiel) const
{
    if (zwischen_.isNull())
        return QRect(spiel.topLeft() * massstab_, spiel.size() * massstab_);
    // Smoothing reaches a device pixel beyond the edge of what changed.
    const qreal sx = static_cast<qreal>(ziel_.width()) / Breite;
    const qreal sy = static_cast<qreal>(ziel_.height()) / Hoehe;
    const int links = static_cast<int>(std::floor(spiel.left() * sx)) - Saum;
    const int oben = static_cast<int>(std::floor(spiel.top() * sy)) - Saum;
    const int rechts = static_cast<int>(std::ceil((spiel.right() + 1) * sx)) + Saum;
    const int unten = static_cast<int>(std::ceil((spiel.bottom() + 1) * sy)) + Saum;
    return QRect(QPoint(links, oben), QPoint(rechts - 1, unten - 1)) & QRect(QPoint(0, 0), ziel_);
}

QRect Spielansicht::inSpielpixeln(const QRect& g) const
{
    if (zwischen_.isNull())
        return QRect(QPoint(abgerundet(g.left(), massstab_), abgerundet(g.top(), massstab_)),
                     QPoint(abgerundet(g.right(), massstab_), abgerundet(g.bottom(), massstab_)));
    const qreal sx = static_cast<qreal>(ziel_.width()) / Breite;
    const qreal sy = static_cast<qreal>(ziel_.height()) / Hoehe;
    return QRect(QPoint(static_cast<int>(std::floor(g.left() / sx)) - Saum, static_cast<int>(std::floor(g.top() / sy)) - Saum),
                 QPoint(static_cast<int>(std::floor(g.right() / sx)) + Saum,
                        static_cast<int>(std::floor(g.bottom() / sy)) + Saum));
}

QRegion Spielansicht::imWidget(const QRegion& spiel) const
{
    if (massstab_ == 0)
        return spiel;
    const qreal dpr = devicePixelRatioF();
    const QPoint ort = bildRechteck().topLeft();
    QRegion widget;
    for (const QRect& r : spiel)
        widget += inLogischenPixeln(inGeraetepixelnDesBildes(r).translated(ort), dpr);
    return widget;
}

void Spielansicht::maleVergroessert(const QRegion& neu)
{
    const qreal dpr = devicePixelRatioF();
    const int k = massstab_;
    const QRect bild = bildRechteck();
    const QSize geraet = (QSizeF(size()) * dpr).toSize();
    // The client area's pixels that the repaint reaches, painted at 1x, then enlarged; all of
    // them into a new picture (a new size, scale or screen).
    QRegion spiel;
    if (gross_.size() != geraet || gross_.devicePixelRatio() != dpr) {
        gross_ = QImage(geraet, QImage::Format_ARGB32_Premultiplied);
        gross_.fill(Qt::black);
        gross_.setDevicePixelRatio(dpr);
        spiel = Flaeche;
    }
    for (const QRect& r : neu)
        spiel += inSpielpixeln(inGeraetepixeln(r, dpr).translated(-bild.topLeft())) & Flaeche;
    if (!spiel.isEmpty()) {
        QPainter maler(&bild_);
        male(maler, spiel);
    }
    if (zwischen_.isNull()) {
        for (const QRect& r : spiel)
            vergroessere(bild_, r, k, gross_, bild.topLeft());
    } else if (!spiel.isEmpty()) {
        // Sharp: enlarged without smoothing, then brought to the picture's size with it, only
        // where the repaint reaches.
        QRegion geraet;
        for (const QRect& r : spiel) {
            vergroessere(bild_, r, k, zwischen_, QPoint(0, 0));
            geraet += inGeraetepixelnDesBildes(r).translated(bild.topLeft());
        }
        QPainter maler(&gross_);
        maler.setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
        maler.setClipRegion(geraet);
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawImage(QRectF(bild), zwischen_);
    }

    // Device pixel for device pixel: the picture carries the screen's pixel ratio.
    QPainter maler(this);
    maler.setClipRegion(neu);
    maler.drawImage(QPoint(0, 0), gross_);
}

} // namespace quorvel::ui
