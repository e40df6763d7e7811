// Where the main window first appears: its own place when it fits on the screen, else where the window manager puts it.
#include "fensterplatz.h"

#include <cassert>

namespace quorvel::ui {

std::optional<QPoint> erstePosition(const QRect& freieFlaeche, const QSize& fenster)
{
    assert(!fenster.isEmpty());
    if (freieFlaeche.contains(QRect(EigenerPlatz, fenster)))
        return EigenerPlatz;
    return std::nullopt;
}

} // namespace quorvel::ui
