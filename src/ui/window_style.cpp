#include "window_style.h"

#include <QLabel>
#include <QPalette>

namespace starbridge::ui {

namespace {

constexpr int EdgeMargin = 6;  // pixels kept free inside the parent's border

}  // namespace

void Paint(QWidget& widget, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void PlaceLabel(QLabel& label, const QRect& pixels)
{
    QRect place = pixels;
    place.setHeight(std::max(place.height(), label.fontMetrics().height()));
    label.setGeometry(place);
}

void FitLabelToText(QLabel& label, int left, int top)
{
    const int room = label.parentWidget() ? label.parentWidget()->width() - 2 * EdgeMargin : 1 << 20;
    const int wide = label.fontMetrics().horizontalAdvance(label.text()) + 2;
    label.setWordWrap(wide > room);
    const int width = std::min(wide, room);
    const int height = label.wordWrap() ? label.heightForWidth(width) : label.fontMetrics().height();
    const int x = std::max(EdgeMargin, std::min(left, EdgeMargin + room - width));
    label.setGeometry(x, top, width, height);
}

}  // namespace starbridge::ui
