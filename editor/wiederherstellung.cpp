// Recovery copies: the unsaved level of an editor ended by a signal, kept in the player's data until the next start restores or drops it.
#include "wiederherstellung.h"

#include "dateien.h"
#include "leveldokument.h"

#include "level/datei.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

namespace quorvel::editor {
namespace {

// A copy: these two lines, then the level's bytes as they were.
constexpr std::string_view Kennung = "# Quorvel-Editor: Wiederherstellung\n";
constexpr std::string_view Dateizeile = "# Datei: "; // the level's path, percent-encoded; empty for none
constexpr char Endung[] = ".wiederherstellung";

} // namespace

QString wiederherstellungsOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
        QStringLiteral("/quorvel/editor-wiederherstellung");
}

bool sichereZurWiederherstellung(const QString& levelPfad, const std::string& bytes, QString& fehler)
{
    const QString ordner = wiederherstellungsOrdner();
    if (!QDir().mkpath(ordner)) {
        fehler = QStringLiteral("cannot create %1").arg(ordner);
        return false;
    }
    const QString name = levelPfad.isEmpty() ? QStringLiteral("neu") : QFileInfo(levelPfad).completeBaseName();
    const QString datei = ordner + QLatin1Char('/') + QString::number(QDateTime::currentMSecsSinceEpoch()) +
        QLatin1Char('-') + QString::number(::getpid()) + QLatin1Char('-') + name + QLatin1String(Endung);
    const std::string text = std::string(Kennung) + std::string(Dateizeile) +
        QUrl::toPercentEncoding(levelPfad, "/").toStdString() + "\n" + bytes;
    return schreibeAtomar(datei, text, fehler);
}

std::optional<Wiederherstellung> naechsteWiederherstellung()
{
    const QDir ordner(wiederherstellungsOrdner());
    // The names begin with the time they were kept: the oldest first.
    for (const QString& name : ordner.entryList({QStringLiteral("*") + QLatin1String(Endung)}, QDir::Files, QDir::Name)) {
        const QString datei = ordner.filePath(name);
        const Dateiinhalt inhalt = leseDatei(QFile::encodeName(datei).toStdString(), MaxLevelGroesse + 8192);
        std::string_view rest = inhalt.bytes;
        if (inhalt.fehler != Dateiinhalt::Fehler::Keiner || !rest.starts_with(Kennung))
            continue;
        rest.remove_prefix(Kennung.size());
        const std::size_t zeilenende = rest.find('\n');
        if (!rest.starts_with(Dateizeile) || zeilenende == std::string_view::npos)
            continue;
        const QByteArray pfad(rest.data() + Dateizeile.size(), static_cast<qsizetype>(zeilenende - Dateizeile.size()));
        rest.remove_prefix(zeilenende + 1);
        return Wiederherstellung{datei, QUrl::fromPercentEncoding(pfad), std::string(rest),
                                 QFileInfo(datei).lastModified()};
    }
    return std::nullopt;
}

} // namespace quorvel::editor
