// Setting up the application for the game: style, desktop entry, German dialogs, quiet sound system, window title rule.
#include "anwendung.h"

#include "meldungsfilter.h"
#include "sprachwahl.h"
#include "stil.h"

#include <QApplication>
#include <QFileInfo>

#include <cassert>

namespace quorvel::ui {

QString anwendungsTitel(const QString& programmPfad)
{
    const QString name = QFileInfo(programmPfad).fileName();
    const QString vorDemPunkt = name.section(QLatin1Char('.'), 0, 0);
    if (vorDemPunkt.isEmpty())
        return vorDemPunkt;
    return vorDemPunkt.left(1).toUpper() + vorDemPunkt.mid(1).toLower();
}

void richteAnwendungEin(QApplication& anwendung)
{
    assert(QApplication::instance() == &anwendung);
    verwirfMeldungen(istKlangsystemMeldung);
    anwendung.setStyle(new MenueStil);
    // Wayland's app id and the docks' match with the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.quorvel.quorvel"));

    // The game speaks German, so do the file dialog and the boxes' buttons.
    installiereQtDeutsch(anwendung);
}

} // namespace quorvel::ui
