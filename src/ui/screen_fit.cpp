#include "screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace starbridge::ui {

namespace {

// A title bar and thin borders, as most desktops draw them, for a window not framed yet.
constexpr QMargins AssumedFrame(4, 40, 4, 4);

QMargins FrameOf(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void Place(QWidget& window, const QSize& layout, const QMargins& frame)
{
    if (const QScreen* screen = window.screen())
        window.setGeometry(FitWindow(layout, screen->availableGeometry(), frame));
}

// Places the window once more when the desktop's real frame arrives and pushes it off the free
// area; after that the user's moves and sizes are left alone.
class PlaceWhenFramed : public QObject {
    Q_OBJECT

public:
    PlaceWhenFramed(QWidget& window, const QSize& layout) : QObject(&window), window_(window), layout_(layout)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            return false;
        const QMargins frame = FrameOf(window_);
        if (frame.isNull())
            return false;  // not framed yet, or a desktop that draws no frame
        const QScreen* screen = window_.screen();
        if (screen && !screen->availableGeometry().contains(window_.frameGeometry()))
            Place(window_, layout_, frame);
        deleteLater();
        window_.removeEventFilter(this);
        return false;
    }

private:
    QWidget& window_;
    QSize layout_;
};

}  // namespace

QRect FitWindow(const QSize& layout, const QRect& available, const QMargins& frame)
{
    const int frameWidth = frame.left() + frame.right();
    const int frameHeight = frame.top() + frame.bottom();
    const QSize inner(std::clamp(available.width() - frameWidth, 1, layout.width()),
                      std::clamp(available.height() - frameHeight, 1, layout.height()));
    // The frame is centred; where it is wider than the area, its top left stays on the screen.
    const int left = available.left() + std::max(0, (available.width() - inner.width() - frameWidth) / 2);
    const int top = available.top() + std::max(0, (available.height() - inner.height() - frameHeight) / 2);
    return {QPoint(left + frame.left(), top + frame.top()), inner};
}

void OpenOnScreen(QWidget& window, const QSize& layout)
{
    Place(window, layout, window.isVisible() ? FrameOf(window) : AssumedFrame);
    new PlaceWhenFramed(window, layout);
}

}  // namespace starbridge::ui

#include "screen_fit.moc"
