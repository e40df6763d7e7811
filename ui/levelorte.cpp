// Where the level chooser finds and keeps things: the player's own levels, the levels opened once, the par flights.
#include "levelorte.h"

#include "leveldialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quorvel::ui {
namespace {

QString imDatenordner(const QString& name)
{
    const QString daten = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return daten.isEmpty() ? QString() : QDir(daten).filePath(QStringLiteral("quorvel/") + name);
}

std::filesystem::path alsPfad(const QString& pfad)
{
    return pfad.isEmpty() ? std::filesystem::path() : std::filesystem::path(QFile::encodeName(pfad).toStdString());
}

} // namespace

QString eigenerLevelOrdner()
{
    return imDatenordner(QStringLiteral("levels"));
}

QString geoeffneteDatei()
{
    return imDatenordner(QStringLiteral("geoeffnete-levels.txt"));
}

QString parOrdner()
{
    return imDatenordner(QStringLiteral("par"));
}

kampagne::Orte levelOrte()
{
    // Without the game's levels the file dialog opens in the home folder; that holds none of them.
    const QString mitgeliefert = levelOrdner();
    return {mitgeliefert == QDir::homePath() ? std::filesystem::path() : alsPfad(mitgeliefert),
            alsPfad(eigenerLevelOrdner()), alsPfad(geoeffneteDatei()), levelSprache()};
}

std::string levelSprache()
{
    // The translation names its language: "en" in the English one.
    return QCoreApplication::translate("Levelwahl", "de").toStdString();
}

} // namespace quorvel::ui
