// The program's icon, drawn from the SVGs that the desktop entry's icons are made from: the small
// sizes from drawings of their own, the others from the full drawing.
#pragma once

#include <QIcon>
#include <QString>

namespace starbridge::ui {

QIcon ApplicationIcon();

// The drawing the icon uses at `pixels` wide.
QString IconDrawing(int pixels);

}  // namespace starbridge::ui
