#include "screen_fit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace starbridge::ui {

namespace {

// A title bar and thin borders, as most desktops draw them, for a window not framed yet.
constexpr QMargins AssumedFrame(4, 40, 4, 4);
// Room for a compositor's panel that the window cannot learn of: the tallest of the common ones.
constexpr int PanelAllowance = 48;

QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QRect FittedGeometry(const QWidget& window, const QSize& layout, const QMargins& frame)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return window.geometry();
    const bool panelsUnknown = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    return FitWindow(layout, FreeArea(screen->availableGeometry(), panelsUnknown), frame,
                     window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window),
                     window.devicePixelRatioF());
}

// Places the window once more with the frame the desktop gave it: when the frame is first known,
// or when the window is first drawn without one (no window manager). After that the user's
// moves and sizes are left alone.
class PlaceWhenFramed : public QObject {
    Q_OBJECT

public:
    PlaceWhenFramed(QWidget& window, const QSize& layout) : QObject(&window), window_(window), layout_(layout)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // The native window exists from now on; its first exposure shows whether a frame came.
            native_ = window_.windowHandle();
            if (native_)
                native_->installEventFilter(this);
            [[fallthrough]];
        case QEvent::Move:
        case QEvent::Resize:
            if (watched == &window_ && !FrameOf(window_).isNull())
                Settle(FrameOf(window_));
            break;
        case QEvent::Expose:
            if (watched == native_ && native_->isExposed())
                Settle(FrameOf(window_));  // framed or not, the desktop has shown the window
            break;
        default: break;
        }
        return false;
    }

private:
    void Settle(const QMargins& frame)
    {
        window_.removeEventFilter(this);
        if (native_)
            native_->removeEventFilter(this);
        const QRect fitted = FittedGeometry(window_, layout_, frame);
        if (fitted != window_.geometry())
            window_.setGeometry(fitted);
        deleteLater();
    }

    QWidget& window_;
    QSize layout_;
    QPointer<QWindow> native_;
};

}  // namespace

QRect FitWindow(const QSize& layout, const QRect& available, const QMargins& frame, int scrollBar, qreal scale)
{
    const int slack = scale == std::floor(scale) ? 0 : FractionalScaleSlack;
    const QSize needed = layout + QSize(slack, slack);
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom();
    const bool scrollsDown =
        needed.height() > roomHeight || (needed.width() > roomWidth && needed.height() + scrollBar > roomHeight);
    const bool scrollsAcross = needed.width() > roomWidth || (scrollsDown && needed.width() + scrollBar > roomWidth);
    const QSize inner(std::clamp(needed.width() + (scrollsDown ? scrollBar : 0), 1, std::max(1, roomWidth)),
                      std::clamp(needed.height() + (scrollsAcross ? scrollBar : 0), 1, std::max(1, roomHeight)));
    // Centred with its frame where it fits; where it does not, it starts at the area's top or
    // left edge, so no band is left there while the layout is cut at the other side.
    const int left = available.left() + std::max(0, (roomWidth - inner.width()) / 2);
    const int top = available.top() + std::max(0, (roomHeight - inner.height()) / 2);
    return {QPoint(left + frame.left(), top + frame.top()), inner};
}

QRect FreeArea(const QRect& available, bool panelsUnknown)
{
    if (!panelsUnknown)
        return available;
    return available.adjusted(0, 0, 0, -std::min(PanelAllowance, available.height() / 4));
}

void OpenOnScreen(QWidget& window, const QSize& layout)
{
    window.setGeometry(FittedGeometry(window, layout, window.isVisible() ? FrameOf(window) : AssumedFrame));
    if (!window.isVisible())
        new PlaceWhenFramed(window, layout);
}

}  // namespace starbridge::ui

#include "screen_fit.moc"
