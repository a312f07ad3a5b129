#include "window_style.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <array>

namespace starbridge::ui {

namespace {

constexpr int EdgeMargin = 6;  // pixels kept free inside the parent's border

struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;    // active and inactive
    QRgb disabled;  // still 4.5:1 against the backgrounds it is drawn on
};

// A classic light desktop. Disabled text stays dark enough to read on the window's blue, while
// a disabled button (the selected key of the grid) still looks greyed.
constexpr auto LightScheme = std::to_array<RoleColours>({
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(51, 51, 51)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(51, 51, 51)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(96, 96, 96)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(240, 240, 240)},
    {QPalette::AlternateBase, qRgb(245, 245, 245), qRgb(245, 245, 245)},
    {QPalette::Button, qRgb(240, 240, 240), qRgb(240, 240, 240)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(227, 227, 227), qRgb(247, 247, 247)},
    {QPalette::Mid, qRgb(160, 160, 160), qRgb(160, 160, 160)},
    {QPalette::Dark, qRgb(160, 160, 160), qRgb(160, 160, 160)},
    {QPalette::Shadow, qRgb(105, 105, 105), qRgb(105, 105, 105)},
    {QPalette::Highlight, qRgb(0, 120, 215), qRgb(190, 190, 190)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(0, 0, 0)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 238), qRgb(96, 96, 96)},
    {QPalette::LinkVisited, qRgb(85, 26, 139), qRgb(96, 96, 96)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, qRgb(96, 96, 96), qRgb(96, 96, 96)},
});

}  // namespace

QPalette LightPalette(const QColor& background)
{
    QPalette palette;
    for (const RoleColours& colours : LightScheme) {
        palette.setColor(QPalette::Active, colours.role, QColor(colours.normal));
        palette.setColor(QPalette::Inactive, colours.role, QColor(colours.normal));
        palette.setColor(QPalette::Disabled, colours.role, QColor(colours.disabled));
    }
    palette.setColor(QPalette::Window, background);
    return palette;
}

void Paint(QWidget& widget, const QColor& colour)
{
    widget.setPalette(LightPalette(colour));
    widget.setAutoFillBackground(true);
}

void HoldLightScheme(QWidget& window)
{
    // Parents come before their children, so each parent already holds the colour beneath.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isWindow() || control->testAttribute(Qt::WA_SetPalette))
            continue;
        control->setPalette(LightPalette(control->parentWidget()->palette().color(QPalette::Window)));
    }
}

void PlaceLabel(QLabel& label, const QRect& pixels)
{
    label.setTextFormat(Qt::PlainText);
    QRect place = pixels;
    place.setHeight(std::max(place.height(), label.fontMetrics().height()));
    label.setGeometry(place);
}

void FitLabelToText(QLabel& label, int left, int top)
{
    label.setTextFormat(Qt::PlainText);
    const int room = label.parentWidget() ? label.parentWidget()->width() - 2 * EdgeMargin : 1 << 20;
    const int wide = label.fontMetrics().horizontalAdvance(label.text()) + 2;
    label.setWordWrap(wide > room);
    const int width = std::min(wide, room);
    const int height = label.wordWrap() ? label.heightForWidth(width) : label.fontMetrics().height();
    const int x = std::max(EdgeMargin, std::min(left, EdgeMargin + room - width));
    label.setGeometry(x, top, width, height);
}

}  // namespace starbridge::ui
