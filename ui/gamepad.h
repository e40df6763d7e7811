// Gamepads as an extra, through SDL's game controller API only: stick or d-pad for the arrow keys, Start for the one-key pause.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <map>

namespace quorvel::ui {

class Tastatur;

// What one pad holds, in the arrow keys' terms.
struct Padrichtung {
    bool links = false;
    bool rechts = false;
    bool hoch = false;
    friend bool operator==(const Padrichtung&, const Padrichtung&) = default;
};

// The arrows a pad's controls stand for. Stick beyond a third of its way, or the d-pad:
// left and right; stick up, d-pad up or a face button (A, B, X, Y): lift.
Padrichtung richtungAus(int stickX, int stickY, bool steuerkreuzLinks, bool steuerkreuzRechts, bool steuerkreuzHoch,
                        bool gesichtstaste);

// Opens every game controller SDL knows, also those plugged in while the game runs,
// and feeds the key tracker as if the arrow keys were held: the game can't tell a pad
// from the keyboard. Start runs the one-key pause. SDL runs without video or sound,
// without signal handlers, and hears the pads while a Qt window has the focus.
// Without SDL's game controllers (no SDL library, none built in, no joystick support)
// nothing happens and nothing is said; without a pad nothing changes. SDL is opened and
// started StartVerzugMs after the window's first frame (starteBald).
//
// SDL is asked for news when the game asks for the keys (each tick) while a pad is
// attached, and besides on a timer: every 100 ms while a pad is attached (Start also
// works while paused), every second while none is (so that one plugged in is found).
class Gamepad final : public QObject {
public:
    // pause: what Start runs; it is asked only while the application has the focus.
    Gamepad(Tastatur& tastatur, std::function<void()> pause);
    ~Gamepad() override;

    // Opens SDL and its game controllers, once.
    void starte();
    // starte() StartVerzugMs from now: the window calls it after its first frame.
    void starteBald();
    bool verfuegbar() const { return verfuegbar_; }
    int angeschlossen() const { return static_cast<int>(pads_.size()); }
    // Reads what SDL has now; the timer and the key tracker's questions call it.
    void frage();

    QTimer& uhr() { return uhr_; }

    static constexpr int MitPadMs = 100;
    static constexpr int OhnePadMs = 1000;
    static constexpr int StartVerzugMs = 500;

private:
    // A pad's controls as its events last told them.
    struct Padzustand {
        void* controller = nullptr; // SDL_GameController
        int stickX = 0;
        int stickY = 0;
        std::array<bool, 32> knoepfe{}; // by SDL_GameControllerButton
        Padrichtung richtung() const;
    };

    void oeffne(int geraet);
    void schliesse(int kennung);
    // The arrows all pads together hold, to the key tracker.
    void gibWeiter();

    Tastatur& tastatur_;
    std::function<void()> pause_;
    bool gestartet_ = false;
    bool verfuegbar_ = false;
    std::map<int, Padzustand> pads_; // by SDL's instance id
    QTimer uhr_;
    QElapsedTimer zuletzt_;
};

} // namespace quorvel::ui
