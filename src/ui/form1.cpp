#include "form1.h"

#include <QPalette>

namespace starbridge::ui {

namespace {

// 15315 x 9735 twips at 15 twips to a pixel.
constexpr int WindowWidth = 1021;
constexpr int WindowHeight = 649;
const QColor WindowColour(128, 176, 255);

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(MainWindowCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(WindowWidth, WindowHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, WindowColour);
    setPalette(colours);
    setAutoFillBackground(true);
}

}  // namespace starbridge::ui
