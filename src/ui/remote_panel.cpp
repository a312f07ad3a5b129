#include "remote_panel.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <limits>
#include <system_error>

#include "focus_mark_style.h"
#include "language/language.h"
#include "remote_cell.h"
#include "twips.h"

namespace starbridge::ui {

namespace {

QString BackgroundElement() { return QStringLiteral("background"); }

QString KeyElement(int cell) { return QStringLiteral("key-%1").arg(cell); }

// The ring around the current key: light on the remote's dark body, with a dark edge outside for
// the light keys beside it.
const QColor RingColour(255, 255, 255);
constexpr int RingGap = 1;  // pixels between the key and the ring
constexpr int RingWidth = 2;
// A key counts as lying in an arrow's direction only when its centre is at least this far along it.
constexpr int LeastStep = 4;
// Across the direction a key is this much farther than along it: down from "1" is "4", not "2".
constexpr int AcrossWeight = 2;

}  // namespace

RemotePanel::RemotePanel(const PanelDescription& description, QWidget* parent)
    : QWidget(parent), description_(description)
{
    setObjectName(QString::fromLatin1(description.container));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(language::QTr("window", "遥控器按键"));
    const TwipsRect& place = description.geometry;
    setGeometry(PxRect(place));
    current_ = description.firstCell;
    while (alwaysHidden(current_))
        ++current_;
}

// Most runs show one or two of the four remotes: each reads its drawing and makes its cells when
// it is shown, and lets them go when another remote takes its place. What the cells show (the
// chosen one, the keyboard's current one) is kept by the panel across that.
void RemotePanel::StartReadingDrawing()
{
    if (picture_)
        return;
    picture_ = std::make_unique<QSvgRenderer>();
    const auto read = [drawing = picture_.get(), resource = description_.picture] {
        return drawing->load(QString::fromLatin1(resource));
    };
    try {
        reading_ = std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        reading_ = std::async(std::launch::deferred, read);  // no thread to be had: read when shown
    }
}

void RemotePanel::EnsureDrawn()
{
    StartReadingDrawing();
    if (!reading_.valid())
        return;  // read and drawn before
    const PanelDescription& description = description_;
    if (!reading_.get())
        qWarning("remote picture %s cannot be read", description.picture);
    backgroundBounds_ = placeInPanel(description.body);

    cells_.reserve(static_cast<size_t>(description.cellCount));
    for (int index = description.firstCell; index < description.firstCell + description.cellCount; ++index) {
        const QString element = KeyElement(index);
        if (!picture_->elementExists(element))
            qWarning("remote picture %s has no %s", description.picture, qPrintable(element));
        const QRectF bounds = placeInPanel(description.keyPlaces[static_cast<size_t>(index - description.firstCell)]);
        auto* cell = new RemoteCell(*picture_, element, bounds, this);
        cell->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(description.cellArray)).arg(index));
        cell->setAccessibleName(SpokenName(description_, index));
        cell->setOffered(!alwaysHidden(index));
        connect(cell, &RemoteCell::clicked, this, [this, index] {
            setCurrent(index);
            emit cellClicked(index);
        });
        cells_.push_back(cell);
    }
    cell(current_)->setCurrent(true);
    ShowChosen();
}

// The drawing with the shapes Qt keeps of it once drawn is most of what a panel holds; the
// allocator is asked to hand the pages back, which it otherwise keeps for the process.
void RemotePanel::ForgetDrawing()
{
    if (!picture_)
        return;
    if (reading_.valid())
        reading_.wait();  // read for a panel that was not shown after all
    reading_ = {};
    for (RemoteCell* each : cells_)
        delete each;
    cells_.clear();
    picture_.reset();
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

int RemotePanel::KeyOfCell(int index) const { return starbridge::ui::KeyOfCell(description_, index); }

void RemotePanel::HighlightCell(int index)
{
    if (!HasCell(description_, index))
        return;
    chosen_ = index;
    ShowChosen();
}

void RemotePanel::ResetHighlight()
{
    chosen_ = NoCell;
    ShowChosen();
}

void RemotePanel::ShowChosen()
{
    if (cells_.empty())
        return;  // drawn with the chosen cell when shown
    for (int i = description_.firstCell; i < description_.firstCell + description_.cellCount; ++i) {
        RemoteCell* each = cell(i);
        each->setChosen(i == chosen_);
        const bool hides = description_.highlight == Highlight::HideChosen && i == chosen_;
        each->setVisible(!alwaysHidden(i) && !hides);
        each->setBordered(description_.highlight == Highlight::BorderChosen && i == chosen_);
    }
}

QWidget* RemotePanel::cellWidget(int index)
{
    EnsureDrawn();
    return cell(index);
}

void RemotePanel::showEvent(QShowEvent* event)
{
    EnsureDrawn();
    QWidget::showEvent(event);
}

void RemotePanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Another remote is shown in its place (not the window minimised or closed). The cells go
    // from the event loop, never from under a handler of theirs that is still running.
    if (isHidden())
        QTimer::singleShot(0, this, [this] {
            if (isHidden())
                ForgetDrawing();
        });
}

void RemotePanel::paintEvent(QPaintEvent*)
{
    if (!picture_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    picture_->render(&painter, BackgroundElement(), backgroundBounds_);
    // Outside the cell, so the cell drawn over it leaves it whole, and shown also while the cell
    // is hidden.
    if (hasFocus()) {
        const QRect ring = focusRing();
        DrawFocusMark(painter, ring);
        DrawFocusMark(painter, ring.adjusted(FocusMarkWidth, FocusMarkWidth, -FocusMarkWidth, -FocusMarkWidth),
                      RingColour, RingWidth);
    }
}

QRect RemotePanel::focusRing() const
{
    const int out = RingGap + RingWidth + FocusMarkWidth;
    return cellBounds(current_).adjusted(-out, -out, out, out);
}

QRect RemotePanel::cellBounds(int index) const
{
    const RemoteCell* c = cell(index);
    return c ? c->geometry() : QRect();
}

void RemotePanel::keyPressEvent(QKeyEvent* event)
{
    int next = -1;
    switch (event->key()) {
    case Qt::Key_Left: next = nextCell(-1, 0); break;
    case Qt::Key_Right: next = nextCell(1, 0); break;
    case Qt::Key_Up: next = nextCell(0, -1); break;
    case Qt::Key_Down: next = nextCell(0, 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if ((event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier) {
            event->ignore();
            return;
        }
        emit cellClicked(current_);
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    // At the edge of the remote the ring stays where it is.
    if (next >= 0)
        setCurrent(next);
}

void RemotePanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update(focusRing());
    QAccessibleEvent focus(cell(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void RemotePanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update(focusRing());
}

void RemotePanel::setCurrent(int index)
{
    if (index == current_ || cell(index) == nullptr)
        return;
    update(focusRing());
    cell(current_)->setCurrent(false);
    current_ = index;
    cell(current_)->setCurrent(true);
    update(focusRing());
    if (hasFocus()) {
        QAccessibleEvent focus(cell(current_), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

int RemotePanel::nextCell(int dx, int dy) const
{
    const QPoint from = cellBounds(current_).center();
    int best = -1;
    long bestScore = std::numeric_limits<long>::max();
    for (int i = description_.firstCell; i < description_.firstCell + description_.cellCount; ++i) {
        if (i == current_ || alwaysHidden(i))
            continue;
        const QPoint offset = cellBounds(i).center() - from;
        const int along = offset.x() * dx + offset.y() * dy;
        const int across = std::abs(offset.x() * dy + offset.y() * dx);
        if (along < LeastStep)
            continue;
        const long score = along + static_cast<long>(AcrossWeight) * across;
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

RemoteCell* RemotePanel::cell(int index) const
{
    if (cells_.empty() || !HasCell(description_, index))
        return nullptr;
    return cells_[static_cast<size_t>(index - description_.firstCell)];
}

bool RemotePanel::alwaysHidden(int index) const
{
    return std::ranges::find(description_.alwaysHidden, index) != description_.alwaysHidden.end();
}

// The drawing's units are mapped onto the panel, so a drawing of the panel's pixel size is
// drawn one unit to a pixel.
QRectF RemotePanel::placeInPanel(const QRectF& inDrawing) const
{
    const QRectF view = picture_->viewBoxF();
    if (view.isEmpty())
        return inDrawing;
    const qreal sx = width() / view.width();
    const qreal sy = height() / view.height();
    return QRectF((inDrawing.left() - view.left()) * sx, (inDrawing.top() - view.top()) * sy,
                  inDrawing.width() * sx, inDrawing.height() * sy);
}

}  // namespace starbridge::ui
