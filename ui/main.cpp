// The desktop game quorvel: sets up the application and runs the main window until it is closed.
// "quorvel LEVEL.qv" loads that level at start, as if it was picked in "Level laden".
#include "anwendung.h"
#include "hauptfenster.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    quorvel::ui::richteAnwendungEin(anwendung);
    quorvel::ui::Hauptfenster fenster(quorvel::ui::anwendungsTitel(QCoreApplication::applicationFilePath()));
    fenster.show();
    // Qt has taken its own options out of the arguments; the first one left is the level file.
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() > 1) {
        const QString level = argumente.at(1);
        // Once the window is on screen, so that an error box opens over it.
        QTimer::singleShot(0, &fenster, [&fenster, level] { fenster.ladeLevelDatei(level); });
    }
    return QApplication::exec();
}
