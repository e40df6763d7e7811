// Work a window leaves until its first frame is on screen: a function run once just after a widget's first paint.
#include "erstesbild.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cassert>
#include <utility>

namespace quorvel::ui {
namespace {

// Watches the widget for its first paint event, then runs its function after it and goes.
class Erstbildwache final : public QObject {
public:
    Erstbildwache(QWidget& widget, std::function<void()> tu) : QObject(&widget), tu_(std::move(tu))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !gesehen_) {
            gesehen_ = true;
            empfaenger->removeEventFilter(this);
            // Queued: the paint and the flush of the frame come first.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> tu = std::move(tu_);
                deleteLater();
                tu();
            });
        }
        return false;
    }

private:
    std::function<void()> tu_;
    bool gesehen_ = false;
};

} // namespace

void nachDemErstenBild(QWidget& widget, std::function<void()> tu)
{
    assert(tu);
    new Erstbildwache(widget, std::move(tu));
}

} // namespace quorvel::ui
