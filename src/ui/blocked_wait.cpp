#include "blocked_wait.h"

#include <QCoreApplication>
#include <QEvent>

namespace starbridge::ui {

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Input meant for the program's own windows and their controls; the application object and
// other objects see theirs as usual.
bool IsOursToDrop(const QObject* watched, QEvent::Type type)
{
    return (watched->isWidgetType() || watched->isWindowType()) && IsUserInput(type);
}

}  // namespace

void BlockedWait::Pump()
{
    // Filtering, rather than only excluding input from this round, keeps the input from being
    // delivered later, after the wait. Removed on every way out.
    struct Filtering {
        QObject* filter;
        explicit Filtering(QObject* f) : filter(f) { QCoreApplication::instance()->installEventFilter(filter); }
        ~Filtering() { QCoreApplication::instance()->removeEventFilter(filter); }
        Filtering(const Filtering&) = delete;
        Filtering& operator=(const Filtering&) = delete;
    } filtering(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (abandoned_) {
        abandoned_ = false;
        throw link::Cancelled{link::Cancelled::Why::WindowClosed};
    }
}

bool BlockedWait::eventFilter(QObject* watched, QEvent* event)
{
    if (IsOursToDrop(watched, event->type())) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace starbridge::ui
