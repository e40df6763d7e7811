// Where the main window first appears: its own place when it fits on the screen, else where the window manager puts it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace quorvel::ui {

// The main window's own first place on the screen.
inline constexpr QPoint EigenerPlatz{433, 186};

// EigenerPlatz when a window of the given size lies there wholly inside the
// screen's free area (the screen without its panels, in the logical pixels
// that a large scale factor shrinks); nothing when it doesn't, and the window
// manager places the window.
std::optional<QPoint> erstePosition(const QRect& freieFlaeche, const QSize& fenster);

} // namespace quorvel::ui
