// The medals as the window shows them: their names in the chosen language, their colours, a medal painted.
#include "medaillen.h"

#include "bestleistungen.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace quorvel::ui {

// Turns a medal into what the player sees: a translated name, a line with the time to beat, a
// colour, and a painted disc with a ribbon. The two text functions build on each other, the
// distance line wrapping the line for the next medal, and the painter takes its shades from
// medaillenFarbe().
QString medaillenName(kampagne::Medaille medaille)
{
    switch (medaille) {
    case kampagne::Medaille::Autopilot: return QCoreApplication::translate("Levelwahl", "Autopilot");
    case kampagne::Medaille::Gold: return QCoreApplication::translate("Levelwahl", "Gold");
    case kampagne::Medaille::Silber: return QCoreApplication::translate("Levelwahl", "Silber");
    case kampagne::Medaille::Bronze: return QCoreApplication::translate("Levelwahl", "Bronze");
    case kampagne::Medaille::Keine: break;
    }
    return {};
}

QString naechsteMedailleText(const kampagne::NaechsteMedaille& naechste)
{
    return QCoreApplication::translate("Levelwahl", "%1 bis %2")
        .arg(medaillenName(naechste.medaille), zeitText(naechste.hoechstensTakte));
}

QString abstandText(const kampagne::NaechsteMedaille& naechste, const std::int64_t takte)
{
    // Never negative: 900 ticks against a limit of 950 give 0, not -50.
    return QCoreApplication::translate("Levelwahl", "%1: %2 zu langsam")
        .arg(naechsteMedailleText(naechste), zeitText(std::max<std::int64_t>(0, takte - naechste.hoechstensTakte)));
}

QColor medaillenFarbe(kampagne::Medaille medaille)
{
    switch (medaille) {
    case kampagne::Medaille::Autopilot: return QColor(0x6c, 0xc8, 0xe0);
    case kampagne::Medaille::Gold: return QColor(0xe8, 0xb9, 0x23);
    case kampagne::Medaille::Silber: return QColor(0xc4, 0xc8, 0xcc);
    case kampagne::Medaille::Bronze: return QColor(0xc0, 0x7a, 0x3e);
    case kampagne::Medaille::Keine: break;
    }
    // Grey for no medal, so callers get a valid colour in any case.
    return QColor(0x80, 0x80, 0x80);
}

void maleMedaille(QPainter& maler, const QRect& ort, kampagne::Medaille medaille)
{
    if (medaille == kampagne::Medaille::Keine)
        return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    // All sizes follow from the width. With ort 100 wide at 0,0 the disc's rectangle is 10,30 to
    // 90,100.
    const qreal d = ort.width();
    // The ribbon: two bands from the top edge down behind the medal.
    const QRectF scheibe(ort.left() + d * 0.1, ort.top() + d * 0.3, d * 0.8, d * 0.7);
    const qreal mitte = ort.left() + d / 2;
    maler.setPen(Qt::NoPen);
    // Offsets from the middle as parts of d: at width 100 the bands cover 32 to 48 and 52 to 68.
    const std::pair<QColor, qreal> baender[] = {{QColor(0x2a, 0x5d, 0xb0), -0.18}, {QColor(0xc8, 0x30, 0x30), 0.02}};
    for (const auto& [farbe, versatz] : baender) {
        QPainterPath band;
        band.moveTo(mitte + d * versatz, ort.top());
        band.lineTo(mitte + d * (versatz + 0.16), ort.top());
        band.lineTo(mitte + d * (versatz + 0.16), scheibe.center().y());
        band.lineTo(mitte + d * versatz, scheibe.center().y());
        maler.fillPath(band, farbe);
    }
    // The smaller side decides: min(80, 70) / 2 = 35 at width 100. Drawn after the bands, the disc
    // hides their lower ends.
    const qreal r = std::min(scheibe.width(), scheibe.height()) / 2;
    const QColor farbe = medaillenFarbe(medaille);
    maler.setPen(QPen(farbe.darker(160), std::max(1.0, d / 16)));
    maler.setBrush(farbe);
    maler.drawEllipse(scheibe.center(), r, r);
    maler.setPen(QPen(farbe.lighter(130), std::max(1.0, d / 20)));
    maler.setBrush(Qt::NoBrush);
    maler.drawEllipse(scheibe.center(), r * 0.62, r * 0.62);
    maler.restore();
}

} // namespace quorvel::ui
