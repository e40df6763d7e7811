// SIGTERM and SIGHUP end the game as closing its window does: the running game is kept as broken off.
#pragma once

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace quorvel::ui {

// While it lives, SIGTERM and SIGHUP close fenster through the event loop, the way the window's
// close button does. The handler only writes the signal's number into a socket pair; the event
// loop reads it. One at a time (the handlers are the process's); the old handlers come back at its end.
class Beendesignale final : public QObject {
public:
    explicit Beendesignale(QWidget& fenster);
    ~Beendesignale() override;
    Beendesignale(const Beendesignale&) = delete;
    Beendesignale& operator=(const Beendesignale&) = delete;

private:
    void lies();

    QWidget& fenster_;
    QSocketNotifier* melder_ = nullptr;
};

} // namespace quorvel::ui
