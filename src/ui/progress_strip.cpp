#include "progress_strip.h"

#include <QPainter>
#include <algorithm>

#include "twips.h"

namespace starbridge::ui {

namespace {

// In twips: the grey box, and the cells inside it.
constexpr int BoxWidth = 2019;
constexpr int BoxHeight = 225;
constexpr int CellWidth = 82;
constexpr int CellHeight = 140;
constexpr int CellPitch = 90;
// The row of cells is centred in the box.
constexpr int RowWidth = (transfer::StripCells - 1) * CellPitch + CellWidth;
constexpr int FirstCellLeft = (BoxWidth - RowWidth) / 2;
constexpr int CellTop = (BoxHeight - CellHeight) / 2;

const QColor BoxColour(224, 224, 224);

}  // namespace

ProgressStrip::ProgressStrip(transfer::Strip strip, QWidget* parent) : QWidget(parent)
{
    setObjectName(strip == transfer::Strip::A ? QStringLiteral("Text2") : QStringLiteral("Text3"));
    setAccessibleName(QStringLiteral("进度"));
    resize(Px(BoxWidth), Px(BoxHeight));
    // Clicking a cell does nothing; the strip takes no input at all.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ProgressStrip::showCells(int cells)
{
    cells = std::clamp(cells, 0, transfer::StripCells);
    if (cells == lit_)
        return;
    lit_ = cells;
    update();
}

void ProgressStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BoxColour);
    // The cells are the desktop's selection colour, as a progress bar of the desktop would be.
    const QColor cells = palette().color(QPalette::Highlight);
    for (int position = 0; position < lit_; ++position)
        painter.fillRect(PxRect(FirstCellLeft + CellPitch * position, CellTop, CellWidth, CellHeight), cells);
}

}  // namespace starbridge::ui
