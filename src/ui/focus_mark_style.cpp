#include "focus_mark_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace starbridge::ui {

namespace {

// The style shows focus only once the keyboard has moved it, not after a click.
bool KeyboardFocused(const QStyleOption& option)
{
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

void DrawFocusMark(QPainter& painter, const QRect& area, const QColor& colour, int width)
{
    // Filled edges rather than a wide pen, so the mark is whole pixels at any scale.
    painter.fillRect(area.left(), area.top(), area.width(), width, colour);
    painter.fillRect(area.left(), area.bottom() + 1 - width, area.width(), width, colour);
    painter.fillRect(area.left(), area.top(), width, area.height(), colour);
    painter.fillRect(area.right() + 1 - width, area.top(), width, area.height(), colour);
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && KeyboardFocused(*option))
        DrawFocusMark(*painter, option->rect);
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && KeyboardFocused(*option))
        DrawFocusMark(*painter, option->rect);
}

// Check boxes and the items of lists ask for a focus frame around their text; a text field
// marks its own frame.
void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        DrawFocusMark(*painter, option->rect);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && KeyboardFocused(*option))
        DrawFocusMark(*painter, option->rect);
}

void ShowKeyboardFocus() { QApplication::setStyle(new FocusMarkStyle); }

}  // namespace starbridge::ui
