// The desktop game quorvel: sets up the application and runs the main window until it is closed.
#include "anwendung.h"
#include "hauptfenster.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    quorvel::ui::richteAnwendungEin(anwendung);
    quorvel::ui::Hauptfenster fenster(quorvel::ui::anwendungsTitel(QCoreApplication::applicationFilePath()));
    fenster.show();
    return QApplication::exec();
}
