// The crash freeze: a pause in which no input is handled and no tick runs, while the windows still repaint.
#pragma once

#include <QObject>

class QTimer;

#include <vector>

namespace quorvel::ui {

// While frozen, the application's keyboard and mouse input is dropped before
// any widget or menu sees it (the windows themselves still see it, so that
// the key tracker notices a key released meanwhile), and the game's clocks
// named with halteAn() don't tick: ticks missed meanwhile are not made up.
// Painting and sound go on.
class Frost final : public QObject {
public:
    explicit Frost(QObject* eltern = nullptr);
    ~Frost() override;

    // Returns after millisekunden; 0 or less returns at once.
    void friere(int millisekunden);
    bool aktiv() const { return aktiv_; }

    // A clock of the game (the game timer, the win window's swing) that stands still
    // while frozen and, if it ran, starts again afterwards; it must outlive the freeze.
    void halteAn(QTimer& uhr);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    bool aktiv_ = false;
    std::vector<QTimer*> uhren_;
};

} // namespace quorvel::ui
