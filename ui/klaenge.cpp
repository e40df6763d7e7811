// The game's sounds through Qt Multimedia, in the module quorvel-klaenge opened after the first frame: loaded once, started without waiting, a new one cuts off the last.
#include "klaenge.h"

#include "klangausgabe.h"
#include "wav_polster.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>
#include <QTimer>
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
}

void Klaenge::ladeBald() { QTimer::singleShot(StartVerzugMs, this, &Klaenge::lade); }

Klaenge::~Klaenge()
{
    // The effects stop and go before their files do.
    ausgabe_.reset();
    for (const int fd : dateien_)
        ::close(fd);
}

void Klaenge::lade()
{
    if (versucht_)
        return;
    versucht_ = true;
    // Beside the programs' folder as installed (../lib/quorvel from /usr/games), and so in the build tree.
    QLibrary modul(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUORVEL_MODULORDNER_RELATIV "/quorvel-klaenge"));
    const auto erzeuge = reinterpret_cast<ErzeugeKlangausgabe>(modul.resolve(KlangausgabeSymbol));
    if (!erzeuge) {
        qWarning("quorvel: no sounds: %s", qPrintable(modul.errorString()));
        return;
    }
    std::vector<QUrl> quellen;
    for (const Klangzeile& klang : Klangtabelle)
        quellen.push_back(gepolsterteQuelle(dateien_, klang));
    ausgabe_.reset(erzeuge(quellen, this));
    ausgabe_->setzeStumm(stumm_);
}

QObject& Klaenge::effekt(Klang klang)
{
    lade();
    assert(ausgabe_);
    return ausgabe_->effekt(static_cast<std::size_t>(klang));
}

void Klaenge::setzeStumm(bool stumm)
{
    stumm_ = stumm;
    if (ausgabe_)
        ausgabe_->setzeStumm(stumm);
}

void Klaenge::spiele(Klang klang)
{
    lade();
    if (ausgabe_)
        ausgabe_->spiele(static_cast<std::size_t>(klang));
    zuletzt_ = klang;
}

} // namespace quorvel::ui
