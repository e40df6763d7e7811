// The crash freeze: a pause in which no input is handled and no tick runs, while the windows still repaint.
#include "frost.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <cassert>

namespace quorvel::ui {
namespace {

// Holds the caller of friere for a given time in a nested event loop, so that painting goes on.
// Meanwhile an event filter on the whole application drops the input types listed here, and the
// timers registered through halteAn stand still. The flag aktiv_ switches the filter on and off.
bool istEingabe(QEvent::Type art)
{
    switch (art) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

Frost::Frost(QObject* eltern)
    : QObject(eltern)
{
    assert(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(this);
}

Frost::~Frost()
{
    // instance() is null once the application object is gone.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void Frost::friere(int millisekunden)
{
    assert(!aktiv_ && "a freeze never starts inside another");
    if (millisekunden <= 0)
        return;
    aktiv_ = true;
    std::vector<QTimer*> angehalten;
    // Stopped before the nested loop, which would otherwise deliver their timeouts. Idle timers
    // are not noted, so they stay idle afterwards.
    for (QTimer* uhr : uhren_) {
        if (uhr->isActive()) {
            uhr->stop();
            angehalten.push_back(uhr);
        }
    }
    QEventLoop schleife;
    QTimer::singleShot(millisekunden, Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
    // start() begins a full interval: a 40 ms timer stopped after 30 ms fires 40 ms after the
    // freeze.
    for (QTimer* uhr : angehalten)
        uhr->start();
    aktiv_ = false;
}

void Frost::halteAn(QTimer& uhr)
{
    uhren_.push_back(&uhr);
}

bool Frost::eventFilter(QObject* empfaenger, QEvent* ereignis)
{
    return aktiv_ && !empfaenger->isWindowType() && istEingabe(ereignis->type());
}

} // namespace quorvel::ui
