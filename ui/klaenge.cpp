// The game's sounds through Qt Multimedia: loaded once, started without waiting, a new one cuts off the last.
#include "klaenge.h"

#include "wav_polster.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QUrl>

#include <cassert>

namespace quorvel::ui {
namespace {

// The padded copy goes to a file of our own temporary folder, since a sound
// effect plays only what a URL names; the built-in file itself stays the
// fallback when it can't be padded or written.
QUrl gepolsterteQuelle(const QTemporaryDir& ordner, const Klangzeile& klang)
{
    const QString datei = QString::fromLatin1(klang.datei.data(), static_cast<qsizetype>(klang.datei.size()));
    const QString eingebaut = QStringLiteral(":/sounds/") + datei;
    const QUrl fallback(QStringLiteral("qrc") + eingebaut);
    QFile quelle(eingebaut);
    if (!ordner.isValid() || !quelle.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray gepolstert = polstereWav(quelle.readAll(), Klaenge::Polsterung);
    if (gepolstert.isEmpty())
        return fallback;
    QFile ziel(ordner.filePath(datei));
    if (!ziel.open(QIODevice::WriteOnly) || ziel.write(gepolstert) != gepolstert.size())
        return fallback;
    ziel.close();
    return QUrl::fromLocalFile(ziel.fileName());
}

} // namespace

Klaenge::Klaenge(QObject* eltern)
    : QObject(eltern)
    , ordner_(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath(QStringLiteral("quorvel-XXXXXX")))
{
    for (std::size_t i = 0; i < Klangtabelle.size(); ++i) {
        effekte_[i] = new QSoundEffect(this);
        effekte_[i]->setSource(gepolsterteQuelle(ordner_, Klangtabelle[i]));
    }
}

Klaenge::~Klaenge()
{
    // Stop and release the effects before their files go away with the folder.
    for (QSoundEffect* effekt : effekte_) {
        effekt->stop();
        delete effekt;
    }
}

QSoundEffect& Klaenge::effekt(Klang klang)
{
    return *effekte_[static_cast<std::size_t>(klang)];
}

void Klaenge::setzeStumm(bool stumm)
{
    stumm_ = stumm;
    for (QSoundEffect* effekt : effekte_)
        effekt->setMuted(stumm);
}

void Klaenge::spiele(Klang klang)
{
    for (QSoundEffect* effekt : effekte_)
        effekt->stop();
    effekt(klang).play();
    zuletzt_ = klang;
}

} // namespace quorvel::ui
