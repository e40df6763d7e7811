// The game's sounds through Qt Multimedia: loaded once, started without waiting, a new one cuts off the last.
#include "klaenge.h"

#include "wav_polster.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include <sys/mman.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>

namespace quorvel::ui {
namespace {

// The padded copy goes to a file that lives only in memory (memfd) and is named through
// /proc/self/fd, since a sound effect plays only what a URL names: nothing is left on disk
// however the program ends. The built-in file itself stays the fallback when the copy can't
// be padded or written.
QUrl gepolsterteQuelle(std::vector<int>& dateien, const Klangzeile& klang)
{
    const QString datei = QString::fromLatin1(klang.datei.data(), static_cast<qsizetype>(klang.datei.size()));
    const QString eingebaut = QStringLiteral(":/sounds/") + datei;
    const QUrl fallback(QStringLiteral("qrc") + eingebaut);
    QFile quelle(eingebaut);
    if (!quelle.open(QIODevice::ReadOnly))
        return fallback;
    const QByteArray gepolstert = polstereWav(quelle.readAll(), Klaenge::Polsterung);
    if (gepolstert.isEmpty())
        return fallback;
    const int fd = ::memfd_create("quorvel-klang", MFD_CLOEXEC);
    if (fd < 0)
        return fallback;
    dateien.push_back(fd);
    for (qsizetype geschrieben = 0; geschrieben < gepolstert.size();) {
        const ssize_t n = ::write(fd, gepolstert.constData() + geschrieben, static_cast<std::size_t>(gepolstert.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fallback;
        geschrieben += n;
    }
    return QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
}

} // namespace

Klaenge::Klaenge(QObject* eltern)
    : QObject(eltern)
{
    for (std::size_t i = 0; i < Klangtabelle.size(); ++i) {
        effekte_[i] = new QSoundEffect(this);
        effekte_[i]->setSource(gepolsterteQuelle(dateien_, Klangtabelle[i]));
    }
}

Klaenge::~Klaenge()
{
    // Stop and release the effects before their files go away.
    for (QSoundEffect* effekt : effekte_) {
        effekt->stop();
        delete effekt;
    }
    for (const int fd : dateien_)
        ::close(fd);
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
