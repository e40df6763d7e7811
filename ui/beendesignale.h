// SIGTERM and SIGHUP through the event loop: the game closes its window (the running game kept as broken off), the editor keeps its unsaved level.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace quorvel::ui {

// While it lives, SIGTERM and SIGHUP run beenden in the event loop (the game closes its window
// there, the way the window's close button does). The handler only writes the signal's number
// into a socket pair; the event loop reads it. One at a time (the handlers are the process's);
// the old handlers come back at its end.
class Beendesignale final : public QObject {
public:
    explicit Beendesignale(std::function<void()> beenden);
    ~Beendesignale() override;
    Beendesignale(const Beendesignale&) = delete;
    Beendesignale& operator=(const Beendesignale&) = delete;

private:
    void lies();

    std::function<void()> beenden_;
    QSocketNotifier* melder_ = nullptr;
};

} // namespace quorvel::ui
