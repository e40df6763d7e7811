// Work a window leaves until its first frame is on screen: a function run once just after a widget's first paint.
#pragma once

#include <functional>

class QWidget;

namespace quorvel::ui {

// Runs tu once from the event loop, just after widget's first paint event: the frame has been
// handed to the screen by then. Nothing runs if the widget is destroyed before; a widget that
// was painted already waits for its next paint.
void nachDemErstenBild(QWidget& widget, std::function<void()> tu);

} // namespace quorvel::ui
