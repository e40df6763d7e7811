// Level files and winning scripts on disk: read whole from regular files only, written atomically.
#include "dateien.h"

#include "level/datei.h"

#include <QFileInfo>
#include <QSaveFile>

#include <span>

namespace quorvel::editor {

std::optional<std::string> leseLevelDatei(const QString& pfad, QString& fehler)
{
    const QString name = QFileInfo(pfad).fileName();
    std::uint64_t groesse = 0;
    const Dateideskriptor datei = oeffneRegulaereDatei(QFile::encodeName(pfad).toStdString(), groesse);
    if (datei.fd() < 0) {
        fehler = QStringLiteral("„%1“ lässt sich nicht als Datei öffnen.").arg(name);
        return std::nullopt;
    }
    if (groesse > MaxLevelGroesse) {
        fehler = QStringLiteral("„%1“ ist mit %2 Bytes zu groß für einen Level.").arg(name).arg(groesse);
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(groesse), '\0');
    const std::size_t gelesen =
        liesAb(datei.fd(), std::span(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    if (gelesen != bytes.size()) {
        fehler = QStringLiteral("„%1“ lässt sich nicht ganz lesen.").arg(name);
        return std::nullopt;
    }
    return bytes;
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
