// What the fault cases share: a small real file system that can be filled, a file size limit, boxes caught and closed.
#pragma once

#include <QString>
#include <QTimer>

#include <sys/resource.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::stoerfall {

// A tmpfs of a few kilobytes mounted on a new temporary folder, unmounted with everything on it
// at the end. Mounting needs root (CAP_SYS_ADMIN); without it bereit() is false and warumNicht()
// says why, for the test to skip with.
class KleinesDateisystem {
public:
    explicit KleinesDateisystem(std::size_t kilobytes = 16);
    ~KleinesDateisystem();
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;

    bool bereit() const { return eingehaengt_; }
    const std::string& warumNicht() const { return warumNicht_; }
    const std::filesystem::path& pfad() const { return pfad_; }

    // Writes a filler file until the file system has no byte left (ENOSPC).
    void fuelle() const;

private:
    std::filesystem::path pfad_;
    bool eingehaengt_ = false;
    std::string warumNicht_;
};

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
