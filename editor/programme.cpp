// Finding the game's programs that the editor starts: beside the editor, in the build tree, on PATH.
#include "programme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel::editor {

QString findeProgramm(const QString& name, const QString& bauPfad)
{
    const QFileInfo daneben(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    if (daneben.isFile() && daneben.isExecutable())
        return daneben.absoluteFilePath();
    const QFileInfo gebaut(bauPfad);
    if (!bauPfad.isEmpty() && gebaut.isFile() && gebaut.isExecutable())
        return gebaut.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

QString spielProgramm()
{
    return findeProgramm(QStringLiteral("quorvel"), QStringLiteral(QUORVEL_SPIEL_BAU));
}

QString autopilotProgramm()
{
    return findeProgramm(QStringLiteral("quorvel-autopilot"), QStringLiteral(QUORVEL_AUTOPILOT_BAU));
}

} // namespace quorvel::editor
