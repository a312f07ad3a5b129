#include "progress_strip.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>

#include "language/language.h"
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

// A progress bar with its value, read only, for assistive technology.
class ProgressStripAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressStripAccessible(ProgressStrip* strip) : QAccessibleWidget(strip, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QStringLiteral("%1%").arg(strip()->percentShown());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return strip()->percentShown(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const ProgressStrip* strip() const { return static_cast<const ProgressStrip*>(object()); }
};

QAccessibleInterface* AccessibleStrip(const QString&, QObject* object)
{
    if (auto* strip = qobject_cast<ProgressStrip*>(object))
        return new ProgressStripAccessible(strip);
    return nullptr;
}

}  // namespace

ProgressStrip::ProgressStrip(transfer::Strip strip, QWidget* parent) : QWidget(parent)
{
    static const bool accessibleStripsKnown = (QAccessible::installFactory(AccessibleStrip), true);
    (void)accessibleStripsKnown;
    setObjectName(strip == transfer::Strip::A ? QStringLiteral("Text2") : QStringLiteral("Text3"));
    // Two strips: each named by what it follows.
    setAccessibleName(strip == transfer::Strip::A ? language::QTr("window", "按键设定进度")
                                                  : language::QTr("window", "功能设定进度"));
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
    QAccessibleValueChangeEvent changed(this, percentShown());
    QAccessible::updateAccessibility(&changed);
}

int ProgressStrip::percentShown() const { return transfer::RoundHalfEven(100L * lit_, transfer::StripCells); }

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
