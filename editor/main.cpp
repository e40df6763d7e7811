// quorvel-editor [LEVEL.qv]: the level editor, opening the level given or a new one.
#include "editorfenster.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quorvel-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel-Editor"));
    QApplication::setDesktopFileName(QStringLiteral("de.quorvel.editor"));
    // The editor speaks German, so do its file dialogs and the boxes' buttons.
    QTranslator deutsch;
    if (deutsch.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&deutsch);

    quorvel::editor::EditorFenster fenster;
    fenster.show();
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 2) {
        QMessageBox::warning(&fenster, QStringLiteral("Quorvel-Editor"), QStringLiteral("Aufruf: quorvel-editor [LEVEL.qv]"));
    } else if (argumente.size() == 2) {
        QString fehler;
        if (!fenster.oeffne(argumente[1], fehler))
            QMessageBox::warning(&fenster, QStringLiteral("Öffnen"), fehler);
    }
    return QApplication::exec();
}
