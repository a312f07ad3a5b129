#include "window_style.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <array>

namespace starbridge::ui {

namespace {

constexpr int EdgeMargin = 6;  // pixels kept free inside the parent's border

// The background colour Paint gives a widget, until HoldLightScheme makes its scheme.
constexpr const char* PaintedColour = "starbridgePaintedColour";

struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;    // active and inactive
    QRgb disabled;  // still 3:1 against the backgrounds it is drawn on
};

// A classic light desktop. Disabled text looks greyed, labels and the selected key of the grid
// alike, and stays readable: at least 3:1 on the window's blue, more on the lighter boxes.
constexpr auto LightScheme = std::to_array<RoleColours>({
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(85, 85, 85)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(85, 85, 85)},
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
    QPalette background;
    background.setColor(QPalette::Window, colour);
    widget.setPalette(background);
    widget.setProperty(PaintedColour, colour);
    widget.setAutoFillBackground(true);
}

void HoldLightScheme(QWidget& window)
{
    // Parents come before their children: a painted widget inside another takes its own scheme
    // after the outer one has passed the outer scheme down.
    QList<QWidget*> widgets{&window};
    widgets += window.findChildren<QWidget*>();
    const bool passedUnderStyleSheets = QCoreApplication::testAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    for (QWidget* widget : widgets) {
        if (const QVariant colour = widget->property(PaintedColour); colour.isValid())
            widget->setPalette(LightPalette(colour.value<QColor>()));
        else if (widget->testAttribute(Qt::WA_StyleSheet) && !passedUnderStyleSheets && !widget->isWindow())
            // A control with a style sheet of its own (a list's popup rule) inherits no colours.
            widget->setPalette(LightPalette(widget->parentWidget()->palette().color(QPalette::Window)));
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
