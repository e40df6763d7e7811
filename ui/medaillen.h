// The medals as the window shows them: their names in the chosen language, their colours, a medal painted.
#pragma once

#include "kampagne/medaille.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

namespace quorvel::ui {

// "Autopilot", "Gold", "Silber", "Bronze"; empty for none.
QString medaillenName(kampagne::Medaille medaille);
// The time the next medal asks for: "Gold bis 45,20 s".
QString naechsteMedailleText(const kampagne::NaechsteMedaille& naechste);
// How far a winning flight of takte ticks was from that medal: "Gold bis 45,20 s: 3,15 s zu langsam".
QString abstandText(const kampagne::NaechsteMedaille& naechste, std::int64_t takte);
QColor medaillenFarbe(kampagne::Medaille medaille);
// A round medal filling the square ort, with its ribbon; nothing for none.
void maleMedaille(QPainter& maler, const QRect& ort, kampagne::Medaille medaille);

} // namespace quorvel::ui
