// A record of when each game tick ran, for measuring the timer's steadiness; off unless asked for.
#pragma once

#include <QElapsedTimer>

#include <cstdio>
#include <memory>

namespace quorvel::ui {

// Writes one line per tick: milliseconds since the first tick, with
// microseconds. Switched on by the environment variable
// QUORVEL_TAKTPROTOKOLL=<file>.
class Taktprotokoll {
public:
    // The record named by QUORVEL_TAKTPROTOKOLL, or none when it is unset or
    // the file can't be written.
    static std::unique_ptr<Taktprotokoll> ausUmgebung();

    explicit Taktprotokoll(std::FILE* datei);
    ~Taktprotokoll();
    Taktprotokoll(const Taktprotokoll&) = delete;
    Taktprotokoll& operator=(const Taktprotokoll&) = delete;

    void notiere();

private:
    std::FILE* datei_;
    QElapsedTimer uhr_;
};

} // namespace quorvel::ui
