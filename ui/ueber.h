// The "Über" box: the program's name and version and who made it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel::ui {

// "Quorvel 1.0", then year and maker, programming, levels and sounds.
QStringList ueberZeilen();

// The modal box: caption "Über...", information icon, OK; one line each.
void zeigeUeberBox(QWidget* eltern);

} // namespace quorvel::ui
