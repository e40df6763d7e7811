// The arrow keys (or the keys the player chose for them) for the whole application: held now or pressed since the last question, whichever window has the focus.
#pragma once

#include "game/umgebung.h"

#include <QObject>

#include <array>
#include <functional>

namespace quorvel::ui {

// Watches every key event of the application. A key counts from its press
// until its release and, once pressed, until the next question about it even
// if it was released meanwhile. Key repeat is ignored; when the application
// loses the focus, every key counts as released.
class Tastatur final : public QObject {
public:
    explicit Tastatur(QObject* eltern = nullptr);
    ~Tastatur() override;

    // Held now or pressed since the last call for this key.
    bool gedrueckt(Pfeil pfeil);

    void allesLoslassen();

    // A gamepad's direction (an extra) held or let go: it counts as that arrow key,
    // held while either holds it, and a press counts once even if let go before the
    // next question.
    void setzeGamepad(Pfeil pfeil, bool gehalten);
    // Runs before each question: the gamepad brings its news in.
    std::function<void()> vorDerFrage;

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    struct Taste {
        bool gehalten = false;
        bool gemerkt = false; // pressed since the last question
        bool gamepad = false; // held on a gamepad
    };
    std::array<Taste, 3> tasten_{};
};

} // namespace quorvel::ui
