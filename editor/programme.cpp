// Finding the game program that the editor's test flight starts: beside the editor, in the build tree, on PATH.
#include "programme.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace quorvel::editor {
namespace {

bool ausfuehrbar(const QFileInfo& datei) { return datei.isFile() && datei.isExecutable(); }

// The path the build folder's marker names for the program; empty when there is none.
QString ausDerMarke(const QString& name, const QString& editorOrdner)
{
    QFile marke(editorOrdner + QLatin1Char('/') + QLatin1String(ProgrammMarke));
    if (!marke.open(QIODevice::ReadOnly))
        return {};
    const QString anfang = name + QLatin1Char('=');
    while (!marke.atEnd()) {
        const QString zeile = QString::fromUtf8(marke.readLine(4096)).trimmed();
        if (zeile.startsWith(anfang))
            return zeile.mid(anfang.size());
    }
    return {};
}

} // namespace

QString findeProgramm(const QString& name, const QString& editorOrdner)
{
    const QFileInfo daneben(editorOrdner + QLatin1Char('/') + name);
    if (ausfuehrbar(daneben))
        return daneben.absoluteFilePath();
    const QFileInfo gebaut(ausDerMarke(name, editorOrdner));
    if (!gebaut.filePath().isEmpty() && ausfuehrbar(gebaut))
        return gebaut.absoluteFilePath();
    return QStandardPaths::findExecutable(name);
}

QString spielProgramm()
{
    return findeProgramm(QStringLiteral("quorvel"), QCoreApplication::applicationDirPath());
}

} // namespace quorvel::editor
