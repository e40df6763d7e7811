// The medals as the window shows them: their names in the chosen language, their colours, a medal painted.
#pragma once

#include "kampagne/medaille.h"

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

namespace quorvel::ui {

// "Gold", "Silber", "Bronze"; empty for none.
QString medaillenName(kampagne::Medaille medaille);
QColor medaillenFarbe(kampagne::Medaille medaille);
// A round medal filling the square ort, with its ribbon; nothing for none.
void maleMedaille(QPainter& maler, const QRect& ort, kampagne::Medaille medaille);

} // namespace quorvel::ui
