// What every window test program sets up before its QApplication: the platform, a runtime folder, Qt's test folders.
#include "fenstertest.h"

#include "ui/meldungsfilter.h"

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
    ui::verwirfMeldungen([](QtMsgType, const char*, const QString& text) {
        return text.startsWith(QLatin1String("This plugin does not support propagateSizeHints"));
    });
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace quorvel::test
