// What the fault cases share: a small real file system that can be filled, a file size limit, boxes caught and closed.
#include "hilfe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::stoerfall {

Dateigroessengrenze::Dateigroessengrenze(rlim_t bytes)
{
    // Set before the limit, so that no write meets the limit under the old handling; the
    // destructor undoes both in reverse.
    altesSignal_ = std::signal(SIGXFSZ, SIG_DFL);
    ::getrlimit(RLIMIT_FSIZE, &alt_);
    // Only the soft limit drops. The hard limit stays, because an unprivileged process could not
    // raise it again in the destructor.
    const rlimit neu{bytes, alt_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &neu);
}

Dateigroessengrenze::~Dateigroessengrenze()
{
    ::setrlimit(RLIMIT_FSIZE, &alt_);
    std::signal(SIGXFSZ, altesSignal_);
}

StderrMitschnitt::StderrMitschnitt()
{
    std::string muster = (std::filesystem::temp_directory_path() / "quorvel-stderr-XXXXXX").string();
    // mkstemp writes the real name over the X's, so muster names the file from here on.
    const int fd = ::mkstemp(muster.data());
    // On failure alt_ stays -1, and the destructor leaves fd 2 alone.
    if (fd < 0)
        return;
    datei_ = muster;
    // Text buffered before the capture still goes to the old stderr.
    std::fflush(stderr);
    alt_ = ::dup(2);
    ::dup2(fd, 2);
    ::close(fd);
}

StderrMitschnitt::~StderrMitschnitt()
{
    std::fflush(stderr);
    if (alt_ >= 0) {
        ::dup2(alt_, 2);
        ::close(alt_);
    }
    // With an error_code a failed removal doesn't throw out of the destructor.
    std::error_code fehler;
    std::filesystem::remove(datei_, fehler);
}

std::string StderrMitschnitt::text() const
{
    std::fflush(stderr);
    return leseDatei(datei_);
}

BoxSchliesser::BoxSchliesser()
{
    timer_.setInterval(5);
    // A modal box's own event loop still delivers timeouts, so the box is found while its caller
    // waits in exec().
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Noted before the click, which ends the box.
        boxen.push_back({box->windowTitle(), box->text()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else if (QAbstractButton* nein = box->escapeButton())
            nein->click();
        else
            box->reject();
    });
    timer_.start();
}

pid_t starteShell(const std::string& befehl)
{
    const pid_t kind = ::fork();
    if (kind != 0)
        return kind;
    std::signal(SIGXFSZ, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    // The signal mask survives exec too: a signal blocked here would stay blocked in the shell.
    sigset_t alle;
    sigemptyset(&alle);
    ::sigprocmask(SIG_SETMASK, &alle, nullptr);
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0)
        ::dup2(null, 0);
    ::execl("/bin/sh", "sh", "-c", befehl.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

int warteAuf(const pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A command killed by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int fuehreAus(const std::string& befehl)
{
    const pid_t kind = starteShell(befehl);
    return kind < 0 ? -1 : warteAuf(kind);
}

std::string inAnfuehrung(const std::string& text)
{
    std::string ergebnis = "'";
    // A quote can't be escaped inside single quotes, so it closes them, adds \' and reopens: it's
    // becomes 'it'\''s'.
    for (const char c : text)
        ergebnis += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return ergebnis + "'";
}

std::string leseDatei(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), {});
}

} // namespace quorvel::stoerfall
