// Colours and small placement helpers the groups of the window share.
#pragma once

#include <QColor>
#include <QRect>

class QLabel;
class QWidget;

namespace starbridge::ui {

inline const QColor WindowColour(128, 176, 255);
// The function groups and the dialogs stand out a little from the window.
inline const QColor PanelColour(135, 176, 255);
inline const QColor DescriptionColour(255, 255, 255);

// Gives `widget` its own background colour.
void Paint(QWidget& widget, const QColor& colour);

// Places a label at `pixels`. A fallback font may be taller than the window was drawn for: the
// label then grows downwards by what its text needs, its position unchanged.
void PlaceLabel(QLabel& label, const QRect& pixels);

// A label sized to its text, as the status lines are: it keeps its left edge while the text
// fits in its parent, and moves left, or wraps, only as far as the text needs.
void FitLabelToText(QLabel& label, int left, int top);

}  // namespace starbridge::ui
