// The player's choices of the extras, kept with QSettings in the XDG config folder; a file that can't be read or written leaves the game at its defaults.
#include "einstellungen.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <cassert>

namespace quorvel::ui {

Einstellungen::Einstellungen(QString datei)
    : datei_(std::move(datei))
{
    if (datei_.isEmpty())
        return; // no folder for settings: the choices last until the game ends
    QSettings leser(datei_, QSettings::IniFormat);
    const QStringList schluessel = leser.allKeys(); // reads the file
    lesbar_ = leser.status() == QSettings::NoError;
    if (!lesbar_)
        return;
    for (const QString& s : schluessel)
        werte_.insert(s, leser.value(s));
}

QString Einstellungen::standardDatei()
{
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (ordner.isEmpty())
        return {};
    return QDir(ordner).filePath(QStringLiteral("quorvel/quorvel.conf"));
}

QVariant Einstellungen::wert(const char* schluessel) const
{
    return werte_.value(QLatin1String(schluessel));
}

bool Einstellungen::wahrheit(const char* schluessel, bool standard) const
{
    const QVariant w = wert(schluessel);
    if (w.typeId() == QMetaType::Bool)
        return w.toBool();
    const QString text = w.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return standard;
}

int Einstellungen::zahl(const char* schluessel, int standard, int kleinste, int groesste) const
{
    assert(kleinste <= standard && standard <= groesste);
    bool ok = false;
    const int z = wert(schluessel).toString().toInt(&ok);
    return ok && z >= kleinste && z <= groesste ? z : standard;
}

QString Einstellungen::wort(const char* schluessel, const QString& standard, const QStringList& erlaubt) const
{
    assert(erlaubt.contains(standard));
    const QVariant w = wert(schluessel);
    if (w.typeId() != QMetaType::QString || !erlaubt.contains(w.toString()))
        return standard;
    return w.toString();
}

void Einstellungen::setze(const char* schluessel, const QVariant& wert)
{
    werte_.insert(QLatin1String(schluessel), wert);
    if (!lesbar_)
        return;
    // A fresh QSettings merges with what another running game may have written meanwhile;
    // it writes through a temporary file and renames it over the old one.
    QSettings schreiber(datei_, QSettings::IniFormat);
    schreiber.setValue(QLatin1String(schluessel), wert);
    schreiber.sync();
    schreibfehler_ = schreiber.status() != QSettings::NoError;
}

} // namespace quorvel::ui
