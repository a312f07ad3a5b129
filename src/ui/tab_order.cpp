#include "tab_order.h"

#include <QWidget>
#include <algorithm>

namespace starbridge::ui {

namespace {

bool TabStop(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) != 0; }

// The widgets directly inside `parent` that are tab stops or hold some.
QList<QWidget*> Items(QWidget& parent)
{
    QList<QWidget*> items;
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (TabStop(*child) || !ReadingOrder(*child).isEmpty())
            items.append(child);
    }
    return items;
}

// Rows from the top: a widget whose top lies above the middle of the row's first widget joins
// that row, so a button a few pixels lower than the list beside it still reads after the list.
QList<QList<QWidget*>> Rows(QList<QWidget*> items)
{
    std::stable_sort(items.begin(), items.end(), [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    QList<QList<QWidget*>> rows;
    int rowMiddle = 0;
    for (QWidget* item : items) {
        if (rows.isEmpty() || item->y() >= rowMiddle) {
            rows.append(QList<QWidget*>());
            rowMiddle = item->y() + item->height() / 2;
        }
        rows.last().append(item);
    }
    for (QList<QWidget*>& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    return rows;
}

}  // namespace

QList<QWidget*> ReadingOrder(QWidget& group)
{
    QList<QWidget*> order;
    for (const QList<QWidget*>& row : Rows(Items(group))) {
        for (QWidget* item : row) {
            if (TabStop(*item))
                order.append(item);
            else
                order.append(ReadingOrder(*item));
        }
    }
    return order;
}

void OrderTabs(const QList<QWidget*>& groups)
{
    QList<QWidget*> order;
    for (QWidget* group : groups)
        order.append(TabStop(*group) ? QList<QWidget*>{group} : ReadingOrder(*group));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace starbridge::ui
