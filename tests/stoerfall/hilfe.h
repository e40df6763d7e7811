// What the fault cases share: a file size limit, stderr caught, boxes caught and closed (a small file system comes from testhilfe/).
#pragma once

#include "testhilfe/kleinesdateisystem.h"

#include <QString>
#include <QTimer>

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::stoerfall {

// The small real file system that can be filled is the tests' shared one.
using test::KleinesDateisystem;

// While it lives, no file of this process may grow past the given size (RLIMIT_FSIZE; a write
// beyond it fails with EFBIG, SIGXFSZ ignored): a write failure any user can cause for real.
class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(rlim_t bytes);
    ~Dateigroessengrenze();
    Dateigroessengrenze(const Dateigroessengrenze&) = delete;
    Dateigroessengrenze& operator=(const Dateigroessengrenze&) = delete;

private:
    rlimit alt_{};
    void (*altesSignal_)(int) = nullptr;
};

// What the process writes to stderr while it lives (fd 2 goes to a temporary file meanwhile).
class StderrMitschnitt {
public:
    StderrMitschnitt();
    ~StderrMitschnitt();
    StderrMitschnitt(const StderrMitschnitt&) = delete;
    StderrMitschnitt& operator=(const StderrMitschnitt&) = delete;
    std::string text() const;

private:
    int alt_ = -1;
    std::filesystem::path datei_;
};

struct Box {
    QString titel;
    QString text;
};

// Closes every message box that opens (OK, else its escape button) and remembers it.
class BoxSchliesser {
public:
    BoxSchliesser();
    std::vector<Box> boxen;

private:
    QTimer timer_;
};

// The whole file's bytes; empty when it can't be read.
std::string leseDatei(const std::filesystem::path& pfad);

} // namespace quorvel::stoerfall
