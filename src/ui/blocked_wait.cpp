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
    case QEvent::Close:  // the window cannot be closed in the middle of an exchange
        return true;
    default:
        return false;
    }
}

}  // namespace

void BlockedWait::Pump()
{
    // Filtering, rather than only excluding input from this round, keeps the input from being
    // delivered later, after the wait.
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(this);
}

void BlockedWait::PumpClosable(const std::function<void()>& onClose)
{
    onClose_ = onClose;
    Pump();
    onClose_ = nullptr;
}

bool BlockedWait::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && onClose_) {
        event->ignore();
        onClose_();
        return true;
    }
    if (IsUserInput(event->type())) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace starbridge::ui
