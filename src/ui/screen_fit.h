// Where the main window opens: at the size of its fixed layout when the screen has room for it,
// otherwise as large as the screen's free area allows (the layout then scrolls), centred, with
// the desktop's frame and title bar on the screen.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace starbridge::ui {

// The window's inner geometry (without the frame) for a layout of `layout` pixels in the free
// area `available` of a screen, around which the desktop draws `frame`.
QRect FitWindow(const QSize& layout, const QRect& available, const QMargins& frame);

// Places `window` so on its screen. Before the window is shown its frame is not known yet and a
// typical one is assumed; once the desktop has framed the window, it is placed again if the
// frame then reaches beyond the free area.
void OpenOnScreen(QWidget& window, const QSize& layout);

}  // namespace starbridge::ui
