#include "remote_cell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace starbridge::ui {

namespace {

// Screen readers see a cell as a button they can press. The press is delivered at once, as a
// click is, rather than after an animated delay.
class RemoteCellAccessible : public QAccessibleWidget {
public:
    explicit RemoteCellAccessible(RemoteCell* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        const auto* cell = static_cast<const RemoteCell*>(widget());
        QAccessible::State state = QAccessibleWidget::state();
        // A chosen cell that its panel hides still stands for its key, drawn pressed.
        state.invisible = !cell->offered() || !cell->parentWidget() || !cell->parentWidget()->isVisible();
        state.checkable = true;
        state.checked = cell->chosen();
        state.focusable = cell->offered();
        state.focused = cell->current() && cell->parentWidget() && cell->parentWidget()->hasFocus();
        return state;
    }

    // Where the key is drawn, also while its panel hides the cell to show it chosen: a magnifier
    // that follows the focus stays on the key.
    QRect rect() const override
    {
        const QWidget* cell = widget();
        if (!cell->parentWidget() || !cell->parentWidget()->isVisible())
            return QAccessibleWidget::rect();
        return {cell->mapToGlobal(QPoint(0, 0)), cell->size()};
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled() && widget()->isVisible())
            static_cast<RemoteCell*>(widget())->press();
    }
};

QAccessibleInterface* AccessibleCell(const QString&, QObject* object)
{
    if (auto* cell = qobject_cast<RemoteCell*>(object))
        return new RemoteCellAccessible(cell);
    return nullptr;
}

}  // namespace

RemoteCell::RemoteCell(QSvgRenderer& picture, const QString& element, const QRectF& bounds, QWidget* panel)
    : QWidget(panel), picture_(picture), element_(element), bounds_(bounds)
{
    static const bool accessibleCellsKnown = (QAccessible::installFactory(AccessibleCell), true);
    (void)accessibleCellsKnown;
    setGeometry(bounds.toAlignedRect());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void RemoteCell::setBordered(bool bordered)
{
    if (bordered_ == bordered)
        return;
    bordered_ = bordered;
    update();
    emit borderedChanged(bordered);
}

void RemoteCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // While the mouse button is held the key is left out, so the pressed key beneath shows.
    if (!(down_ && under_)) {
        painter.save();
        painter.translate(-QPointF(pos()));
        picture_.render(&painter, element_, bounds_);
        painter.restore();
    }
    if (bordered_) {
        // Antialiased on the pixel centres: one sharp pixel wide at any device pixel ratio.
        painter.setPen(QPen(QColor(0, 0, 0), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void RemoteCell::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    down_ = true;
    under_ = true;
    update();
}

void RemoteCell::mouseMoveEvent(QMouseEvent* event)
{
    const bool under = rect().contains(event->position().toPoint());
    if (down_ && under != under_) {
        under_ = under;
        update();
    }
}

void RemoteCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !down_) {
        event->ignore();
        return;
    }
    down_ = false;
    update();
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void RemoteCell::hideEvent(QHideEvent*) { down_ = false; }

}  // namespace starbridge::ui
