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
#include <unistd.h>

namespace quorvel::stoerfall {

Dateigroessengrenze::Dateigroessengrenze(rlim_t bytes)
{
    altesSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &alt_);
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
    const int fd = ::mkstemp(muster.data());
    if (fd < 0)
        return;
    datei_ = muster;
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
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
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

std::string leseDatei(const std::filesystem::path& pfad)
{
    std::ifstream datei(pfad, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(datei), {});
}

} // namespace quorvel::stoerfall
