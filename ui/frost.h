// The crash freeze: a pause in which no input is handled and no tick runs, while the windows still repaint.
#pragma once

#include <QObject>

namespace quorvel::ui {

// While frozen, the application's keyboard and mouse input is dropped before
// any widget or menu sees it (the windows themselves still see it, so that
// the key tracker notices a key released meanwhile). Painting goes on.
// The caller keeps its own ticks from running; the main window's tick slot
// returns at once while a command or tick of the game is still running.
class Frost final : public QObject {
public:
    explicit Frost(QObject* eltern = nullptr);
    ~Frost() override;

    // Returns after millisekunden; 0 or less returns at once.
    void friere(int millisekunden);
    bool aktiv() const { return aktiv_; }

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    bool aktiv_ = false;
};

} // namespace quorvel::ui
