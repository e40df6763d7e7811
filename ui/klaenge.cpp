// The game's three sounds through Qt Multimedia: loaded once, started without waiting, a new one cuts off the last.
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

constexpr std::array<int, 3> Nummern{1, 2, 4};

// The padded copy goes to a file of our own temporary folder, since a sound
// effect plays only what a URL names; the built-in file itself stays the
// fallback when it can't be padded or written.
QUrl gepolsterteQuelle(const QTemporaryDir& ordner, int nummer)
{
    const QString eingebaut = QStringLiteral(":/sounds/sound%1.wav").arg(nummer);
    const QUrl fallback(QStringLiteral("qrc") + eingebaut);
    QFile quelle(eingebaut);
    if (!ordner.isValid() || !quelle.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray gepolstert = polstereWav(quelle.readAll(), Klaenge::Polsterung);
    if (gepolstert.isEmpty())
        return fallback;
    QFile ziel(ordner.filePath(QStringLiteral("sound%1.wav").arg(nummer)));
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
    for (std::size_t i = 0; i < Nummern.size(); ++i) {
        effekte_[i] = new QSoundEffect(this);
        effekte_[i]->setSource(gepolsterteQuelle(ordner_, Nummern[i]));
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

int Klaenge::index(int nummer)
{
    for (std::size_t i = 0; i < Nummern.size(); ++i)
        if (Nummern[i] == nummer)
            return static_cast<int>(i);
    return -1;
}

QSoundEffect& Klaenge::effekt(int nummer)
{
    const int i = index(nummer);
    assert(i >= 0 && "the game has sounds 1, 2 and 4");
    return *effekte_[static_cast<std::size_t>(i)];
}

void Klaenge::spiele(int nummer)
{
    const int i = index(nummer);
    assert(i >= 0 && "the game has sounds 1, 2 and 4");
    if (i < 0)
        return;
    for (QSoundEffect* effekt : effekte_)
        effekt->stop();
    effekte_[static_cast<std::size_t>(i)]->play();
    zuletzt_ = nummer;
}

} // namespace quorvel::ui
