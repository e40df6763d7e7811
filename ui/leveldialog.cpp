// The file dialog of "Level laden": which folder it opens in, and the dialog itself.
#include "leveldialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmapCache>

#include <cassert>

namespace quorvel::ui {

Leveldialog::Leveldialog(QString startordner, Frage frage)
    : ordner_(std::move(startordner))
    , frage_(std::move(frage))
{
    assert(frage_);
}

std::optional<std::string> Leveldialog::waehle()
{
    const QString gewaehlt = frage_(ordner_);
    if (gewaehlt.isEmpty())
        return std::nullopt;
    return nimm(gewaehlt);
}

std::string Leveldialog::nimm(const QString& datei)
{
    assert(!datei.isEmpty());
    const QFileInfo info(datei);
    ordner_ = info.absolutePath();
    return QFile::encodeName(info.absoluteFilePath()).toStdString();
}

namespace {

QString zeigeDialog(QWidget* eltern, const QString& ordner)
{
    QFileDialog dialog(eltern);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The level files first, as the dialog opens; level packs are installed when opened.
    dialog.setNameFilters({QCoreApplication::translate("Leveldialog", "Quorvel-Level (*.qv)"),
                           QCoreApplication::translate("Leveldialog", "Quorvel-Levelpakete (*.qvpaket)")});
    dialog.setDefaultSuffix(QStringLiteral("qv"));
    dialog.setDirectory(ordner);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString frageNachLevel(QWidget* eltern, const QString& ordner)
{
    QString gewaehlt = zeigeDialog(eltern, ordner);
    // Every new dialog puts its icons into Qt's global pixmap cache under new
    // keys; without this, each "Level laden" would leave some 20 kB behind.
    QPixmapCache::clear();
    return gewaehlt;
}

QString levelOrdner()
{
    return levelOrdnerFuer(QCoreApplication::applicationDirPath());
}

QString levelOrdnerFuer(const QString& programmOrdner)
{
    const QDir programm(programmOrdner);
    // Relative to the program, so that the installed tree may be moved as a whole.
    const QDir installiert(programm.filePath(QStringLiteral(QUORVEL_LEVELORDNER_RELATIV)));
    if (installiert.exists())
        return installiert.canonicalPath();
    QFile marke(programm.filePath(QLatin1String(LevelordnerMarke)));
    if (marke.open(QIODevice::ReadOnly)) {
        const QString genannt = QString::fromUtf8(marke.readLine(4096)).trimmed();
        if (!genannt.isEmpty() && QDir::isAbsolutePath(genannt) && QDir(genannt).exists())
            return QDir(genannt).canonicalPath();
    }
    return QDir::homePath();
}

} // namespace quorvel::ui
