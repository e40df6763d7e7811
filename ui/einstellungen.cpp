// The player's choices of the extras, kept in an INI file in the XDG config folder; a file that can't be read or written leaves the game at its defaults.
#include "einstellungen.h"

#include "level/datei.h"
#include "level/atomar.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include <sys/stat.h>

namespace quorvel::ui {
namespace {

// The keys of the file and the text of each value as the file writes it, in QSettings' order:
// the keys without a group first.
using Rohwerte = std::map<QString, QString>;

enum class Lage {
    Neu,        // no file yet: the defaults, written when a choice is made
    Lesbar,     // read; written through
    Verweis,    // a link to a regular file: read, never written
    KeineDatei, // a link to anything else, a folder, a device, a FIFO: never opened
    ZuGross,
    Unlesbar,
    Kaputt,     // lines of no INI meaning, or NUL bytes
};

QString grundFuer(Lage lage)
{
    switch (lage) {
    case Lage::Verweis: return QStringLiteral("it is a symbolic link, which is read but never replaced");
    case Lage::KeineDatei: return QStringLiteral("it is no regular file");
    case Lage::ZuGross: return QStringLiteral("it is larger than %1 bytes").arg(Einstellungen::MaxGroesse);
    case Lage::Unlesbar: return QStringLiteral("it cannot be read");
    case Lage::Kaputt: return QStringLiteral("it is no settings file (a line of no meaning)");
    case Lage::Neu:
    case Lage::Lesbar: break;
    }
    return {};
}

QString gruppeUndSchluessel(const QString& gruppe, const QString& schluessel)
{
    return gruppe.isEmpty() ? schluessel : gruppe + QLatin1Char('/') + schluessel;
}

// The lines of an INI file: "[group]", "key=value", blank lines and ";" or "#" comments.
bool zerlege(const QByteArray& text, Rohwerte& roh)
{
    if (text.contains('\0'))
        return false;
    QString gruppe;
    for (const QByteArray& zeileRoh : text.split('\n')) {
        const QString zeile = QString::fromUtf8(zeileRoh).trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char(';')) || zeile.startsWith(QLatin1Char('#')))
            continue;
        if (zeile.startsWith(QLatin1Char('['))) {
            if (!zeile.endsWith(QLatin1Char(']')))
                return false;
            gruppe = zeile.mid(1, zeile.size() - 2).trimmed();
            if (gruppe == QLatin1String("General"))
                gruppe.clear();
            continue;
        }
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            return false;
        roh[gruppeUndSchluessel(gruppe, zeile.left(gleich).trimmed())] = zeile.mid(gleich + 1).trimmed();
    }
    return true;
}

// A value's text as QSettings reads it: a quoted string with its escapes, a list where an
// unquoted comma stands, else the text itself.
QVariant wertAus(const QString& roh)
{
    if (roh.size() >= 2 && roh.startsWith(QLatin1Char('"')) && roh.endsWith(QLatin1Char('"'))) {
        QString text;
        for (qsizetype i = 1; i + 1 < roh.size(); ++i) {
            QChar c = roh[i];
            if (c == QLatin1Char('\\') && i + 2 < roh.size()) {
                const QChar n = roh[++i];
                c = n == QLatin1Char('n') ? QChar(u'\n') : n == QLatin1Char('t') ? QChar(u'\t')
                    : n == QLatin1Char('r') ? QChar(u'\r') : n;
            }
            text += c;
        }
        return text;
    }
    if (roh.contains(QLatin1Char(',')))
        return roh.split(QLatin1Char(','));
    return roh;
}

// A value's text as the file writes it.
QString rohAus(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::Bool: return wert.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double: return QString::number(wert.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return wert.toString();
    default: break;
    }
    const QString text = wert.toString();
    bool schlicht = !text.isEmpty();
    for (const QChar c : text)
        schlicht = schlicht && (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') ||
                                c == QLatin1Char('_') || c == QLatin1Char('/'));
    if (schlicht)
        return text;
    QString zitiert = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            zitiert += QLatin1Char('\\') + QString(c);
        else if (c == QChar(u'\n'))
            zitiert += QStringLiteral("\\n");
        else if (c == QChar(u'\t'))
            zitiert += QStringLiteral("\\t");
        else if (c == QChar(u'\r'))
            zitiert += QStringLiteral("\\r");
        else if (c.unicode() >= 0x20)
            zitiert += c;
    }
    return zitiert + QLatin1Char('"');
}

std::string inhaltAus(const Rohwerte& roh)
{
    std::map<QString, std::vector<std::pair<QString, QString>>> gruppen;
    for (const auto& [schluessel, wert] : roh) {
        const qsizetype strich = schluessel.indexOf(QLatin1Char('/'));
        const QString gruppe = strich < 0 ? QStringLiteral("General") : schluessel.left(strich);
        gruppen[gruppe].push_back({strich < 0 ? schluessel : schluessel.mid(strich + 1), wert});
    }
    QString text;
    const auto schreibeGruppe = [&](const QString& name, const std::vector<std::pair<QString, QString>>& zeilen) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + name + QStringLiteral("]\n");
        for (const auto& [schluessel, wert] : zeilen)
            text += schluessel + QLatin1Char('=') + wert + QLatin1Char('\n');
    };
    if (const auto allgemein = gruppen.find(QStringLiteral("General")); allgemein != gruppen.end()) {
        schreibeGruppe(allgemein->first, allgemein->second);
        gruppen.erase(allgemein);
    }
    for (const auto& [name, zeilen] : gruppen)
        schreibeGruppe(name, zeilen);
    return text.toUtf8().toStdString();
}

// Reads the file without ever waiting on it: a FIFO, a device or a folder is not opened.
Lage lies(const QString& datei, Rohwerte& roh)
{
    roh.clear();
    const std::string pfad = QFile::encodeName(datei).toStdString();
    struct stat info {};
    if (::lstat(pfad.c_str(), &info) != 0)
        return errno == ENOENT ? Lage::Neu : Lage::Unlesbar;
    const bool verweis = S_ISLNK(info.st_mode);
    if (!verweis && !S_ISREG(info.st_mode))
        return Lage::KeineDatei;
    const Dateiinhalt inhalt = leseDatei(pfad, static_cast<std::uint64_t>(Einstellungen::MaxGroesse));
    switch (inhalt.fehler) {
    case Dateiinhalt::Fehler::Keiner: break;
    case Dateiinhalt::Fehler::ZuGross: return Lage::ZuGross;
    case Dateiinhalt::Fehler::Unvollstaendig: return Lage::Unlesbar;
    case Dateiinhalt::Fehler::NichtOeffenbar: {
        struct stat ziel {};
        return verweis && (::stat(pfad.c_str(), &ziel) != 0 || !S_ISREG(ziel.st_mode)) ? Lage::KeineDatei
                                                                                         : Lage::Unlesbar;
    }
    }
    const QByteArray text = QByteArray::fromStdString(inhalt.bytes);
    if (!zerlege(text, roh))
        return Lage::Kaputt;
    return verweis ? Lage::Verweis : Lage::Lesbar;
}

} // namespace

Einstellungen::Einstellungen(QString datei)
    : datei_(std::move(datei))
{
    if (datei_.isEmpty())
        return; // no folder for settings: the choices last until the game ends
    Rohwerte roh;
    const Lage lage = lies(datei_, roh);
    if (lage == Lage::Lesbar || lage == Lage::Verweis)
        for (const auto& [schluessel, wert] : roh)
            werte_.insert(schluessel, wertAus(wert));
    lesbar_ = lage == Lage::Neu || lage == Lage::Lesbar;
    if (!lesbar_)
        melde(grundFuer(lage));
}

void Einstellungen::melde(const QString& grund)
{
    if (gemeldet_)
        return;
    gemeldet_ = true;
    const QByteArray zeile = QStringLiteral("quorvel: the settings file %1 is left as it is (%2): choices last until "
                                            "the game ends\n").arg(datei_, grund).toLocal8Bit();
    std::fwrite(zeile.constData(), 1, static_cast<std::size_t>(zeile.size()), stderr);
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

QString Einstellungen::text(const char* schluessel) const
{
    const QVariant w = wert(schluessel);
    return w.canConvert<QString>() ? w.toString() : QString();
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
    // Read again: another running game may have written its choices meanwhile, or the file may
    // have become something that is not to be written.
    Rohwerte roh;
    const Lage lage = lies(datei_, roh);
    if (lage != Lage::Neu && lage != Lage::Lesbar) {
        lesbar_ = false;
        melde(grundFuer(lage));
        return;
    }
    roh[QLatin1String(schluessel)] = rohAus(wert);
    const QFileInfo info(datei_);
    if (!QDir().mkpath(info.absolutePath())) {
        schreibfehler_ = true;
        return;
    }
    schreibfehler_ = schreibeDatei(QFile::encodeName(datei_).toStdString(), inhaltAus(roh)).has_value();
}

} // namespace quorvel::ui
