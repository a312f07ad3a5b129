#include "key_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "focus_mark_style.h"
#include "language/language.h"
#include "twips.h"

namespace starbridge::ui {

namespace {

// In twips, within the custom remote's group. Key n sits in column (n - 1) mod 4 and row
// (n - 1) div 4.
constexpr int GridColumns = 4;
constexpr int GridRows = KeyCount / GridColumns;
constexpr int GridLeft = 360;
constexpr int GridTop = 360;
constexpr int GridColumnStep = 600;
constexpr int GridRowStep = 360;
constexpr int KeyWidth = 493;
constexpr int KeyHeight = 255;

// Page Up and Page Down move by a quarter of the grid: keys 1, 17, 33 and 49 start the pages.
constexpr int PageRows = 4;

// The ring lies outside the key's button, in the gap between the keys (7 pixels at 96 dpi).
constexpr int RingGap = 1;  // pixels between the button and the ring
constexpr int RingOutside = RingGap + FocusMarkWidth;

QRect KeyInGroup(int keyNumber)
{
    const int column = (keyNumber - 1) % GridColumns;
    const int row = (keyNumber - 1) / GridColumns;
    return PxRect(GridLeft + GridColumnStep * column, GridTop + GridRowStep * row, KeyWidth, KeyHeight);
}

QRect GridInGroup() { return KeyInGroup(1).united(KeyInGroup(KeyCount)).adjusted(-RingOutside, -RingOutside, RingOutside, RingOutside); }

const char* const KeyNumberProperty = "keyNumber";

KeyGrid* GridOf(const QWidget* key) { return qobject_cast<KeyGrid*>(key->parentWidget()); }

// Screen readers see each key as a button, the one under the ring focused while the grid has the
// focus, and the selected key as selected: its button is disabled, so it is pressed no more, but
// it stays the key the window acts on.
class GridKeyAccessible : public QAccessibleWidget {
public:
    explicit GridKeyAccessible(QPushButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const KeyGrid* grid = GridOf(widget());
        const bool current = grid && grid->currentKey() == widget()->property(KeyNumberProperty).toInt();
        state.focusable = true;
        state.focused = current && grid->hasFocus();
        state.selectable = true;
        state.selected = !widget()->isEnabled();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled() && widget()->isVisible())
            static_cast<QPushButton*>(widget())->click();
    }
};

QAccessibleInterface* AccessibleKey(const QString&, QObject* object)
{
    auto* key = qobject_cast<QPushButton*>(object);
    if (key && GridOf(key))
        return new GridKeyAccessible(key);
    return nullptr;
}

void TellFocus(QWidget* key)
{
    QAccessibleEvent focus(key, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// A key's button went enabled or disabled: it was selected, or is no more.
void TellSelection(QWidget* key)
{
    QAccessible::State changed;
    changed.disabled = true;
    changed.selected = true;
    QAccessibleStateChangeEvent event(key, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

KeyGrid::KeyGrid(QWidget* group) : QWidget(group)
{
    static const bool accessibleKeysKnown = (QAccessible::installFactory(AccessibleKey), true);
    (void)accessibleKeysKnown;
    setObjectName(QStringLiteral("keyGrid"));
    setAccessibleName(language::QTr("window", "遥控器按键"));
    setFocusPolicy(Qt::StrongFocus);
    const QRect place = GridInGroup();
    setGeometry(place);
    for (int n = 1; n <= KeyCount; ++n) {
        auto* key = new QPushButton(QString::number(n), this);
        key->setObjectName(QStringLiteral("Command1(%1)").arg(n));
        key->setProperty(KeyNumberProperty, n);
        key->setGeometry(KeyInGroup(n).translated(-place.topLeft()));
        key->setAccessibleName(language::QTr("window", "键%1").arg(n));
        key->setFocusPolicy(Qt::NoFocus);  // the grid holds the focus for its keys
        connect(key, &QPushButton::clicked, this, [this, n] {
            setCurrent(n);
            emit keyClicked(n);
        });
        keys_[static_cast<std::size_t>(n - 1)] = key;
    }
}

void KeyGrid::enableAllKeys()
{
    for (QPushButton* key : keys_) {
        if (!key->isEnabled()) {
            key->setEnabled(true);
            TellSelection(key);
        }
    }
}

void KeyGrid::markSelectedKey(int keyNumber)
{
    enableAllKeys();
    key(keyNumber).setEnabled(false);
    TellSelection(&key(keyNumber));
}

QRect KeyGrid::focusRing() const
{
    return key(current_).geometry().adjusted(-RingOutside, -RingOutside, RingOutside, RingOutside);
}

int KeyGrid::KeyReached(int keyNumber, int key, Qt::KeyboardModifiers modifiers)
{
    const int column = (keyNumber - 1) % GridColumns;
    const int row = (keyNumber - 1) / GridColumns;
    const auto at = [](int r, int c) { return r * GridColumns + c + 1; };
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    // At an edge of the grid the ring stays where it is.
    case Qt::Key_Left: return column > 0 ? keyNumber - 1 : 0;
    case Qt::Key_Right: return column < GridColumns - 1 ? keyNumber + 1 : 0;
    case Qt::Key_Up: return row > 0 ? keyNumber - GridColumns : 0;
    case Qt::Key_Down: return row < GridRows - 1 ? keyNumber + GridColumns : 0;
    case Qt::Key_Home: return control ? 1 : at(row, 0);
    case Qt::Key_End: return control ? KeyCount : at(row, GridColumns - 1);
    case Qt::Key_PageUp: return at(std::max(row - PageRows, 0), column);
    case Qt::Key_PageDown: return at(std::min(row + PageRows, GridRows - 1), column);
    default: return 0;
    }
}

void KeyGrid::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!plain) {
            event->ignore();
            return;
        }
        // The selected key's button is disabled: pressing it does nothing, as a click would not.
        if (key(current_).isEnabled())
            key(current_).click();
        return;
    default:
        break;
    }
    const int reached = KeyReached(current_, event->key(), event->modifiers());
    if (reached == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    setCurrent(reached);
}

void KeyGrid::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    DrawFocusMark(painter, focusRing());
}

void KeyGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(focusRing());
    TellCurrentKey();
}

void KeyGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(focusRing());
}

void KeyGrid::setCurrent(int keyNumber)
{
    if (keyNumber == current_)
        return;
    update(focusRing());
    current_ = keyNumber;
    update(focusRing());
    if (hasFocus())
        TellCurrentKey();
}

void KeyGrid::TellCurrentKey() { TellFocus(&key(current_)); }

}  // namespace starbridge::ui
