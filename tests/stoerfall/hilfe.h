// What the fault cases share: a file size limit, stderr caught, boxes caught and closed (a small file system comes from testhilfe/).
#pragma once

#include "testhilfe/kleinesdateisystem.h"

#include <QString>
#include <QTimer>

#include <sys/resource.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorvel::stoerfall {

// The small real file system that can be filled is the tests' shared one.
using test::KleinesDateisystem;

// While it lives, no file of this process may grow past the given size (RLIMIT_FSIZE): a write
// failure any user can cause for real. SIGXFSZ is at its default meanwhile, as in a program that
// a shell started: the writers under test must ignore it themselves, or the test process dies.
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

// A command run by /bin/sh -c as a terminal would run it: SIGXFSZ at its default in the shell
// (this process ignores it, as every program of ours does, and a shell can't undo an ignored
// signal), stdin from /dev/null. The child's pid; -1 when it can't start.
pid_t starteShell(const std::string& befehl);
// How a started command ended: its exit status, or 128 + the signal that ended it.
int warteAuf(pid_t pid);
// starteShell and warteAuf together.
int fuehreAus(const std::string& befehl);
// A path in single quotes for a shell.
std::string inAnfuehrung(const std::string& text);

// The editor with a level opened and changed, SIGTERM and SIGHUP set up as its program does, a
// test flight started; "bereit" on stdout once it runs. Until it ends (editorsignal_test.cpp).
int alsEditor(const char* level);
// The game's window with a game started on level, its records in fluege, SIGTERM and SIGHUP set
// up as its program does; "bereit" on stdout once the game runs (zweifenster_test.cpp).
int alsSpiel(const char* level, const char* fluege);

// The whole file's bytes; empty when it can't be read.
std::string leseDatei(const std::filesystem::path& pfad);

} // namespace quorvel::stoerfall
