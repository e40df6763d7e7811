// What every window test program sets up before its QApplication: the platform, a runtime folder, Qt's test folders.
#include "fenstertest.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QtGlobal>

namespace quorvel::test {

Fenstertestumgebung::Fenstertestumgebung(const char* plattform)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", plattform);
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && laufzeit_.isValid()) {
        QFile::setPermissions(laufzeit_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
    }
    static QtMessageHandler weiter = nullptr;
    weiter = qInstallMessageHandler([](QtMsgType art, const QMessageLogContext& kontext, const QString& text) {
        if (text.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
            return;
        if (weiter)
            weiter(art, kontext, text);
    });
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace quorvel::test
