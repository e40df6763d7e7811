// Gamepads as an extra, through SDL's game controller API only: stick or d-pad for the arrow keys, Start for the one-key pause.
#include "gamepad.h"

#include "tastatur.h"

#include "nachladen/nachladen.h"
#include "sitzung/konstanten.h"

#include <QApplication>

#include <SDL.h>

#include <cassert>
#include <cstdlib>

namespace quorvel::ui {
namespace {

// SDL is opened when the gamepads start: the game does not load it (and all it needs) before its
// first frame.
#define SDLFUNKTIONEN(X) \
    X(SDL_GameControllerClose) \
    X(SDL_GameControllerGetJoystick) \
    X(SDL_GameControllerOpen) \
    X(SDL_InitSubSystem) \
    X(SDL_JoystickInstanceID) \
    X(SDL_PollEvent) \
    X(SDL_QuitSubSystem) \
    X(SDL_SetHint)
QV_NACHLADEN_BIBLIOTHEK(Sdl, "libSDL2-2.0.so.0", SDLFUNKTIONEN)

// Only once SDL has been found.
const Sdl& sdl()
{
    assert(oeffneSdl());
    return *oeffneSdl();
}

// The session's dead zone (a third of the stick's way, as the page has it); less counts as the stick at rest.
constexpr int Totzone = static_cast<int>(32767 * sitzung::GamepadTotzone);
static_assert(Totzone == 32767 / 3);

// The key tracker's questions come three at a tick: SDL is asked once.
constexpr int FrageAbstandMs = 5;

} // namespace

Padrichtung richtungAus(int stickX, int stickY, bool steuerkreuzLinks, bool steuerkreuzRechts, bool steuerkreuzHoch,
                        bool gesichtstaste)
{
    return {stickX < -Totzone || steuerkreuzLinks, stickX > Totzone || steuerkreuzRechts,
            stickY < -Totzone || steuerkreuzHoch || gesichtstaste};
}

Padrichtung Gamepad::Padzustand::richtung() const
{
    const auto k = [this](SDL_GameControllerButton knopf) { return knoepfe[static_cast<std::size_t>(knopf)]; };
    return richtungAus(stickX, stickY, k(SDL_CONTROLLER_BUTTON_DPAD_LEFT), k(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                       k(SDL_CONTROLLER_BUTTON_DPAD_UP),
                       k(SDL_CONTROLLER_BUTTON_A) || k(SDL_CONTROLLER_BUTTON_B) || k(SDL_CONTROLLER_BUTTON_X) ||
                           k(SDL_CONTROLLER_BUTTON_Y));
}

Gamepad::Gamepad(Tastatur& tastatur, std::function<void()> pause)
    : tastatur_(tastatur)
    , pause_(std::move(pause))
{
    assert(pause_);
    static_assert(SDL_CONTROLLER_BUTTON_MAX <= 32);
}

void Gamepad::starteBald() { QTimer::singleShot(StartVerzugMs, this, &Gamepad::starte); }

void Gamepad::starte()
{
    if (gestartet_)
        return;
    gestartet_ = true;
    if (!oeffneSdl())
        return; // no SDL: the game runs without gamepads
    // No signal handlers of SDL's in a Qt program; the pads are heard while a Qt window, not
    // one of SDL's, has the focus.
    sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl().SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    verfuegbar_ = sdl().SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!verfuegbar_)
        return; // the game runs without gamepads

    // Without a pad the timer alone looks for one: a tick costs nothing more.
    tastatur_.vorDerFrage = [this] {
        if (!pads_.empty() && (!zuletzt_.isValid() || zuletzt_.elapsed() >= FrageAbstandMs))
            frage();
    };
    uhr_.setObjectName(QStringLiteral("Gamepaduhr"));
    connect(&uhr_, &QTimer::timeout, this, &Gamepad::frage);
    frage(); // the pads plugged in already
    uhr_.start();
}

Gamepad::~Gamepad()
{
    if (!verfuegbar_)
        return;
    tastatur_.vorDerFrage = nullptr;
    for (const auto& [kennung, pad] : pads_)
        sdl().SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    pads_.clear();
    gibWeiter();
    sdl().SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepad::oeffne(int geraet)
{
    SDL_GameController* controller = sdl().SDL_GameControllerOpen(geraet);
    if (!controller)
        return;
    const int kennung = sdl().SDL_JoystickInstanceID(sdl().SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(kennung)) {
        sdl().SDL_GameControllerClose(controller); // opened twice: SDL counts it
        return;
    }
    pads_[kennung].controller = controller;
}

void Gamepad::schliesse(int kennung)
{
    const auto pad = pads_.find(kennung);
    if (pad == pads_.end())
        return;
    sdl().SDL_GameControllerClose(static_cast<SDL_GameController*>(pad->second.controller));
    pads_.erase(pad);
}

void Gamepad::frage()
{
    if (!verfuegbar_)
        return;
    zuletzt_.start();
    bool start = false;
    SDL_Event e;
    while (sdl().SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            oeffne(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            schliesse(e.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto pad = pads_.find(e.cbutton.which); pad != pads_.end() && e.cbutton.button < 32) {
                const bool gedrueckt = e.type == SDL_CONTROLLERBUTTONDOWN;
                pad->second.knoepfe[e.cbutton.button] = gedrueckt;
                start = start || (gedrueckt && e.cbutton.button == SDL_CONTROLLER_BUTTON_START);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const auto pad = pads_.find(e.caxis.which); pad != pads_.end()) {
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                    pad->second.stickX = e.caxis.value;
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                    pad->second.stickY = e.caxis.value;
            }
            break;
        default:
            continue;
        }
        // After each event, so that a tap between two questions counts.
        gibWeiter();
    }
    gibWeiter();
    const int takt = pads_.empty() ? OhnePadMs : MitPadMs;
    if (uhr_.interval() != takt)
        uhr_.setInterval(takt);
    // As the P key: only while the game's window has the focus and no box or dialog is open.
    // After whatever asked (a tick runs no command inside it).
    if (start && QGuiApplication::applicationState() == Qt::ApplicationActive && !QApplication::activeModalWidget())
        QTimer::singleShot(0, this, [this] { pause_(); });
}

void Gamepad::gibWeiter()
{
    Padrichtung alle;
    // A pad counts only while the game has the focus, as the keyboard does.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        for (const auto& [kennung, pad] : pads_) {
            const Padrichtung r = pad.richtung();
            alle.links = alle.links || r.links;
            alle.rechts = alle.rechts || r.rechts;
            alle.hoch = alle.hoch || r.hoch;
        }
    }
    tastatur_.setzeGamepad(Pfeil::Links, alle.links);
    tastatur_.setzeGamepad(Pfeil::Rechts, alle.rechts);
    tastatur_.setzeGamepad(Pfeil::Hoch, alle.hoch);
}

} // namespace quorvel::ui
