// Colours and small placement helpers the groups of the window and its dialogs share.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QLabel;
class QWidget;

namespace starbridge::ui {

inline const QColor WindowColour(128, 176, 255);
// The function groups and the dialogs stand out a little from the window.
inline const QColor PanelColour(135, 176, 255);
inline const QColor DescriptionColour(255, 255, 255);

// The window's own light scheme with `background` as its window colour: dark text, light
// buttons and boxes, in every state. The layout paints light backgrounds whatever the desktop's
// scheme, so it takes none of the desktop's colours either.
QPalette LightPalette(const QColor& background);

// Gives `widget` its own background colour now, and with HoldLightScheme the light scheme.
void Paint(QWidget& widget, const QColor& colour);

// Gives the light scheme to `window` and every control in it, each painted widget's with its own
// background colour. Call it once the window's controls are made, before it is shown: Qt passes
// a palette down to the controls that exist when it is set, which then share its colours; a
// control made later, or one with a style sheet of its own, inherits nothing.
void HoldLightScheme(QWidget& window);

// Places a label at `pixels`. A fallback font may be taller than the window was drawn for: the
// label then grows downwards by what its text needs, its position unchanged. Its text is shown
// as it is, never read as markup.
void PlaceLabel(QLabel& label, const QRect& pixels);

// A label sized to its text, as the status lines are: it keeps its left edge while the text
// fits in its parent, and moves left, or wraps, only as far as the text needs. Plain text.
void FitLabelToText(QLabel& label, int left, int top);

}  // namespace starbridge::ui
