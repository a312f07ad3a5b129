#include "tab_order.h"

#include <QEvent>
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

const char* const ColumnsProperty = "readColumnByColumn";

// One way of reading a group: across its lines (rows, or columns) and along each line.
struct Reading {
    int (*across)(const QWidget&);  // where a widget's line starts
    int (*extent)(const QWidget&);  // how far the line reaches from there
    int (*along)(const QWidget&);   // where a widget lies in its line
};
constexpr Reading ByRows{[](const QWidget& w) { return w.y(); }, [](const QWidget& w) { return w.height(); },
                         [](const QWidget& w) { return w.x(); }};
constexpr Reading ByColumns{[](const QWidget& w) { return w.x(); }, [](const QWidget& w) { return w.width(); },
                            [](const QWidget& w) { return w.y(); }};

// Lines from the top (or the left): a widget that starts before the middle of the line's first
// widget joins that line, so a button a few pixels lower than the list beside it still reads
// after the list.
QList<QList<QWidget*>> Lines(QList<QWidget*> items, const Reading& reading)
{
    const auto by = [](int (*place)(const QWidget&)) {
        return [place](const QWidget* a, const QWidget* b) { return place(*a) < place(*b); };
    };
    std::stable_sort(items.begin(), items.end(), by(reading.across));
    QList<QList<QWidget*>> lines;
    int lineMiddle = 0;
    for (QWidget* item : items) {
        if (lines.isEmpty() || reading.across(*item) >= lineMiddle) {
            lines.append(QList<QWidget*>());
            lineMiddle = reading.across(*item) + reading.extent(*item) / 2;
        }
        lines.last().append(item);
    }
    for (QList<QWidget*>& line : lines)
        std::stable_sort(line.begin(), line.end(), by(reading.along));
    return lines;
}

// Sets the window's keyboard-focus mark when it is first shown, then goes.
class MarkFocusOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QList<QWidget*> ReadingOrder(QWidget& group)
{
    QList<QWidget*> order;
    const Reading& reading = group.property(ColumnsProperty).toBool() ? ByColumns : ByRows;
    for (const QList<QWidget*>& line : Lines(Items(group), reading)) {
        for (QWidget* item : line) {
            if (TabStop(*item))
                order.append(item);
            else
                order.append(ReadingOrder(*item));
        }
    }
    return order;
}

void ReadColumnByColumn(QWidget& group) { group.setProperty(ColumnsProperty, true); }

void OrderTabs(const QList<QWidget*>& groups)
{
    QList<QWidget*> order;
    for (QWidget* group : groups)
        order.append(TabStop(*group) ? QList<QWidget*>{group} : ReadingOrder(*group));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void FocusFromTheStart(QWidget& first)
{
    first.setFocus(Qt::TabFocusReason);
    // What Tab sets on the window: the focus mark is drawn only for a window that has it. Making
    // the native window clears it, so it is set once the window is shown.
    QWidget* window = first.window();
    if (window->isVisible()) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        return;
    }
    auto* onShow = new MarkFocusOnShow(window);
    window->installEventFilter(onShow);
}

}  // namespace starbridge::ui
