// Where the main window opens: at the size of its fixed layout when the screen has room for it,
// centred; otherwise as large as the screen's free area allows, at the top (and left) of that
// area with the desktop's frame and title bar on the screen, the layout scrolling.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace starbridge::ui {

// At a fractional scale (125%, 150%) the window's pixels and the screen's do not line up, and
// the window's edges, taken to the screen's pixels and back, can lose a pixel of its width or
// height: a window that just held the layout would then scroll it. It asks for this much more.
constexpr int FractionalScaleSlack = 1;

// The window's inner geometry (without the frame) for a layout of `layout` pixels in the free
// area `available` of a screen, around which the desktop draws `frame`, at the screen's
// `scale`. Where the layout scrolls one way, the window takes `scrollBar` pixels more the other
// way while the area has them, so that one scroll bar does not bring on the other.
QRect FitWindow(const QSize& layout, const QRect& available, const QMargins& frame, int scrollBar, qreal scale = 1.0);

// The area a window may take on a screen whose free area the desktop reports as `available`.
// A Wayland compositor tells no client where its panels are and places the window itself: room
// is kept for a panel there.
QRect FreeArea(const QRect& available, bool panelsUnknown);

// Places `window` so on its screen. Before the window is shown its frame is not known yet and a
// typical one is assumed; once the desktop has framed the window, or has shown it without a
// frame, it is placed once more with the frame it really has.
void OpenOnScreen(QWidget& window, const QSize& layout);

}  // namespace starbridge::ui
