// The "Über" box: the program's name and version and who made it.
#include "ueber.h"

#include "quorvel/version.h"

#include <QMessageBox>

namespace quorvel::ui {

QStringList ueberZeilen()
{
    return {
        QStringLiteral("Quorvel ") + QLatin1String(Version),
        QStringLiteral("2026 Quorvel-Entwickler"),
        QStringLiteral("Programmierung: Quorvel-Entwickler"),
        QStringLiteral("Levels: Quorvel-Entwickler"),
        QStringLiteral("Klänge: im Programm synthetisiert von den Quorvel-Entwicklern"),
    };
}

void zeigeUeberBox(QWidget* eltern)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Über..."), ueberZeilen().join(QLatin1Char('\n')),
                    QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("Ueberbox"));
    box.exec();
}

} // namespace quorvel::ui
