#include "remote_panel.h"

#include <QPainter>
#include <QtDebug>
#include <algorithm>

#include "remote_cell.h"
#include "twips.h"

namespace starbridge::ui {

namespace {

const QString BackgroundElement = QStringLiteral("background");

QString KeyElement(int cell) { return QStringLiteral("key-%1").arg(cell); }

}  // namespace

RemotePanel::RemotePanel(const PanelDescription& description, QWidget* parent)
    : QWidget(parent), description_(description), picture_(QString::fromLatin1(description.picture))
{
    setObjectName(QString::fromLatin1(description.container));
    const TwipsRect& place = description.geometry;
    setGeometry(PxRect(place));
    if (!picture_.isValid())
        qWarning("remote picture %s cannot be read", description.picture);
    backgroundBounds_ = placeInPanel(BackgroundElement);

    cells_.reserve(static_cast<size_t>(description.cellCount));
    for (int index = description.firstCell; index < description.firstCell + description.cellCount; ++index) {
        const QString element = KeyElement(index);
        QRectF bounds;
        if (picture_.elementExists(element))
            bounds = placeInPanel(element);
        else
            qWarning("remote picture %s has no %s", description.picture, qPrintable(element));
        auto* cell = new RemoteCell(picture_, element, bounds, this);
        cell->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(description.cellArray)).arg(index));
        cell->setAccessibleName(QStringLiteral("键%1").arg(KeyOfCell(index)));
        connect(cell, &RemoteCell::clicked, this, [this, index] { emit cellClicked(index); });
        cells_.push_back(cell);
    }
    ResetHighlight();
}

int RemotePanel::KeyOfCell(int index) const { return starbridge::ui::KeyOfCell(description_, index); }

void RemotePanel::HighlightCell(int index)
{
    RemoteCell* chosen = cell(index);
    if (chosen == nullptr)
        return;
    switch (description_.highlight) {
    case Highlight::HideChosen:
        for (int i = description_.firstCell; i < description_.firstCell + description_.cellCount; ++i)
            cell(i)->setVisible(!alwaysHidden(i) && i != index);
        break;
    case Highlight::BorderChosen:
        for (RemoteCell* each : cells_)
            each->setBordered(each == chosen);
        break;
    }
}

void RemotePanel::ResetHighlight()
{
    for (int i = description_.firstCell; i < description_.firstCell + description_.cellCount; ++i) {
        cell(i)->setVisible(!alwaysHidden(i));
        cell(i)->setBordered(false);
    }
}

QWidget* RemotePanel::cellWidget(int index) const { return cell(index); }

void RemotePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    picture_.render(&painter, BackgroundElement, backgroundBounds_);
}

RemoteCell* RemotePanel::cell(int index) const
{
    if (!HasCell(description_, index))
        return nullptr;
    return cells_[static_cast<size_t>(index - description_.firstCell)];
}

bool RemotePanel::alwaysHidden(int index) const
{
    return std::ranges::find(description_.alwaysHidden, index) != description_.alwaysHidden.end();
}

// The drawing's units are mapped onto the panel, so a drawing of the panel's pixel size is
// drawn one unit to a pixel.
QRectF RemotePanel::placeInPanel(const QString& element) const
{
    const QRectF inDrawing = picture_.transformForElement(element).mapRect(picture_.boundsOnElement(element));
    const QRectF view = picture_.viewBoxF();
    if (view.isEmpty())
        return inDrawing;
    const qreal sx = width() / view.width();
    const qreal sy = height() / view.height();
    return QRectF((inDrawing.left() - view.left()) * sx, (inDrawing.top() - view.top()) * sy,
                  inDrawing.width() * sx, inDrawing.height() * sy);
}

}  // namespace starbridge::ui
