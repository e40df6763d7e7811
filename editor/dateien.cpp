// Level files and winning scripts on disk: read whole from regular files only, written atomically.
#include "dateien.h"

#include "level/datei.h"

#include <QFileInfo>
#include <QSaveFile>

namespace quorvel::editor {

std::optional<std::string> leseLevelDatei(const QString& pfad, QString& fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    Dateiinhalt inhalt = leseDatei(QFile::encodeName(pfad).toStdString(), MaxLevelGroesse);
    switch (inhalt.fehler) {
    case Dateiinhalt::Fehler::Keiner: return std::move(inhalt.bytes);
    case Dateiinhalt::Fehler::NichtOeffenbar:
        fehler = QStringLiteral("„%1“ lässt sich nicht als Datei öffnen.").arg(name);
        break;
    case Dateiinhalt::Fehler::ZuGross:
        fehler = QStringLiteral("„%1“ ist mit %2 Bytes zu groß für einen Level.").arg(name).arg(inhalt.groesse);
        break;
    case Dateiinhalt::Fehler::Unvollstaendig:
        fehler = QStringLiteral("„%1“ lässt sich nicht ganz lesen.").arg(name);
        break;
    }
    return std::nullopt;
}

bool schreibeAtomar(const QString& pfad, const std::string& bytes, QString& fehler)
{
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) {
        fehler = datei.errorString();
        return false;
    }
    if (datei.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    }
    if (!datei.commit()) {
        fehler = datei.errorString();
        return false;
    }
    return true;
}

} // namespace quorvel::editor
