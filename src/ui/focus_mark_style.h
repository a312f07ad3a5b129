// The keyboard focus drawn so that it can be seen: a dark frame around the control that has it.
// The styles' own marks are a thin line in the desktop's highlight colour, near invisible on the
// window's light blue; this mark keeps well above 3:1 against the window and the controls.
#pragma once

#include <QColor>
#include <QProxyStyle>

class QPainter;
class QRect;

namespace starbridge::ui {

inline const QColor FocusMarkColour(0, 0, 0);
constexpr int FocusMarkWidth = 2;  // pixels

// The mark inside `area`, for controls that draw themselves: a frame of whole pixels.
void DrawFocusMark(QPainter& painter, const QRect& area, const QColor& colour = FocusMarkColour,
                   int width = FocusMarkWidth);

// The desktop's style with the focus mark on buttons, check boxes, lists, list items and text
// fields.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// Makes the application's style the desktop's, with the focus mark. After QApplication exists.
void ShowKeyboardFocus();

}  // namespace starbridge::ui
