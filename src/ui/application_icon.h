// The program's icon, drawn from the SVG that the desktop entry's icon is made from.
#pragma once

#include <QIcon>

namespace starbridge::ui {

QIcon ApplicationIcon();

}  // namespace starbridge::ui
