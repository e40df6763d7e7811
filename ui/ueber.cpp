// The "Über" box: the program's name and version and who made it.
#include "ueber.h"

#include "quorvel/version.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace quorvel::ui {

// ueberZeilen translates its lines afresh on each call, so they follow the translator installed at
// that moment, and zeigeUeberBox joins them into the text of one message box.
QStringList ueberZeilen()
{
    return {
        QStringLiteral("Quorvel ") + QLatin1String(Version),
        QCoreApplication::translate("Ueber", "2026 Quorvel-Entwickler"),
        QCoreApplication::translate("Ueber", "Programmierung: Quorvel-Entwickler"),
        QCoreApplication::translate("Ueber", "Levels: Quorvel-Entwickler"),
        QCoreApplication::translate("Ueber", "Klänge: im Programm synthetisiert von den Quorvel-Entwicklern"),
    };
}

void zeigeUeberBox(QWidget* eltern)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("Ueber", "Über..."), ueberZeilen().join(QLatin1Char('\n')),
                    QMessageBox::Ok, eltern);
    box.setObjectName(QStringLiteral("Ueberbox"));
    // exec returns only once the box is closed, so the box can live on the stack.
    box.exec();
}

} // namespace quorvel::ui
