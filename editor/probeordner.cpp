// The folder of a running editor's copies (test flights, proofs) in the temporary folder, locked while its editor lives.
#include "probeordner.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::editor {
namespace {

namespace fs = std::filesystem;

// The lock file in each folder; it gets its name only once it is locked, so that no clean-up
// ever finds it unlocked while its editor lives.
constexpr char Sperrname[] = ".editor-lebt";
constexpr char NeueSperre[] = ".editor-lebt-neu";

bool entferne(const fs::path& ordner)
{
    std::error_code fehler;
    fs::remove_all(ordner, fehler);
    return !fehler;
}

} // namespace

Probeordner::Probeordner()
{
    std::string muster = QFile::encodeName(QDir::tempPath() + QLatin1Char('/') +
                                           QLatin1String(ProbeordnerVorsilbe) + QStringLiteral("XXXXXX"))
                             .toStdString();
    if (!::mkdtemp(muster.data())) {
        fehler_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    const fs::path ordner = muster;
    sperre_ = ::open((ordner / NeueSperre).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (sperre_ < 0 || ::flock(sperre_, LOCK_EX | LOCK_NB) != 0 ||
        ::rename((ordner / NeueSperre).c_str(), (ordner / Sperrname).c_str()) != 0) {
        fehler_ = QString::fromLocal8Bit(std::strerror(errno));
        if (sperre_ >= 0)
            ::close(sperre_);
        sperre_ = -1;
        entferne(ordner);
        return;
    }
    pfad_ = QFile::decodeName(QByteArray::fromStdString(muster));
}

Probeordner::~Probeordner()
{
    if (!gueltig())
        return;
    entferne(QFile::encodeName(pfad_).toStdString());
    ::close(sperre_);
}

QString Probeordner::dateiPfad(const QString& name) const
{
    return pfad_ + QLatin1Char('/') + name;
}

void raeumeVerwaisteProbeordnerAuf()
{
    const fs::path tmp = QFile::encodeName(QDir::tempPath()).toStdString();
    const auto frist = std::chrono::system_clock::now() - std::chrono::hours(24);
    std::vector<fs::path> kandidaten;
    std::error_code fehler;
    for (fs::directory_iterator it(tmp, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(ProbeordnerVorsilbe) && name.size() == std::strlen(ProbeordnerVorsilbe) + 6)
            kandidaten.push_back(it->path());
    }
    for (const fs::path& pfad : kandidaten) {
        struct stat ordner {};
        if (::lstat(pfad.c_str(), &ordner) != 0 || !S_ISDIR(ordner.st_mode) || ordner.st_uid != ::getuid())
            continue;
        const int sperre = ::open((pfad / Sperrname).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (sperre < 0) {
            // An editor of an older make, or one that died making its folder.
            if (std::chrono::system_clock::from_time_t(ordner.st_mtime) < frist)
                entferne(pfad);
            continue;
        }
        // Locked: its editor lives.
        if (::flock(sperre, LOCK_EX | LOCK_NB) == 0)
            entferne(pfad);
        ::close(sperre);
    }
}

} // namespace quorvel::editor
