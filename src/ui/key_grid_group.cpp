#include "key_grid_group.h"

#include <QLabel>
#include <QPushButton>

#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group. Key n sits in column (n - 1) mod 4 and row (n - 1) div 4.
constexpr int GridColumns = 4;
constexpr int GridLeft = 360;
constexpr int GridTop = 360;
constexpr int GridColumnStep = 600;
constexpr int GridRowStep = 360;
constexpr int KeyWidth = 493;
constexpr int KeyHeight = 255;

constexpr QPoint StatusTwips(1155, 6240);
constexpr TwipsRect LearnTwips{360, 6600, 1095, 375};
constexpr TwipsRect ClearTwips{1680, 6600, 1095, 375};
constexpr QPoint SettingsGroupTwips(120, 7080);
constexpr TwipsRect PowerKeyTwips{240, 8970, 1095, 375};
constexpr QPoint PowerKeyStatusTwips(1440, 9075);

}  // namespace

KeyGridGroup::KeyGridGroup(WindowContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("遥控器"), parent), status_(new QLabel(QStringLiteral("无按键!"), this)),
      powerKeyStatus_(new QLabel(QStringLiteral("学习开机键！"), this)),
      learning_(context, [this](const QString& text) { setPowerKeyStatus(text); })
{
    setObjectName(QStringLiteral("Frame11"));
    for (int n = 1; n <= KeyCount; ++n) {
        const int column = (n - 1) % GridColumns;
        const int row = (n - 1) / GridColumns;
        const TwipsRect place{GridLeft + GridColumnStep * column, GridTop + GridRowStep * row, KeyWidth, KeyHeight};
        auto* key = PlaceControl<QPushButton>(this, QStringLiteral("Command1(%1)").arg(n), place, QString::number(n));
        key->setAccessibleName(QStringLiteral("键%1").arg(n));
        connect(key, &QPushButton::clicked, this, [this, n] { emit keyClicked(n); });
        keys_[static_cast<std::size_t>(n - 1)] = key;
    }

    status_->setObjectName(QStringLiteral("Label16"));
    setStatus(status_->text());

    QPushButton* learn = PlaceControl<QPushButton>(this, QStringLiteral("Command8"), LearnTwips, QStringLiteral("设定此按键"));
    QPushButton* clear = PlaceControl<QPushButton>(this, QStringLiteral("Command9"), ClearTwips, QStringLiteral("清除此按键"));
    QPushButton* powerKey = PlaceControl<QPushButton>(this, QStringLiteral("Command3"), PowerKeyTwips, QStringLiteral("设定开机键"));
    // The two learning buttons wait for a remote key without limit: a close ends them.
    connect(learn, &QPushButton::clicked, this, [this, &context] {
        context.guard().Run([this] { learning_.LearnSelectedKey(); }, OnClose::EndProgram);
    });
    connect(clear, &QPushButton::clicked, this, [this, &context] { context.guard().Run([this] { learning_.ClearSelectedKey(); }); });
    connect(powerKey, &QPushButton::clicked, this, [this, &context] {
        context.guard().Run([this] { learning_.LearnPowerKey(); }, OnClose::EndProgram);
    });

    powerKeyStatus_->setObjectName(QStringLiteral("Labelp"));
    Paint(*powerKeyStatus_, WindowColour);
    setPowerKeyStatus(powerKeyStatus_->text());
}

void KeyGridGroup::placeSettingsGroup(QWidget& group)
{
    group.setParent(this);
    group.move(Px(SettingsGroupTwips.x()), Px(SettingsGroupTwips.y()));
}

void KeyGridGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The status lines fit their texts into the group's width.
    setStatus(status_->text());
    setPowerKeyStatus(powerKeyStatus_->text());
}

void KeyGridGroup::enableAllKeys()
{
    for (QPushButton* key : keys_)
        key->setEnabled(true);
}

void KeyGridGroup::markSelectedKey(int keyNumber)
{
    enableAllKeys();
    keyButton(keyNumber).setEnabled(false);
}

void KeyGridGroup::setStatus(const QString& text)
{
    status_->setText(text);
    FitLabelToText(*status_, Px(StatusTwips.x()), Px(StatusTwips.y()));
}

void KeyGridGroup::setPowerKeyStatus(const QString& text)
{
    powerKeyStatus_->setText(text);
    FitLabelToText(*powerKeyStatus_, Px(PowerKeyStatusTwips.x()), Px(PowerKeyStatusTwips.y()));
}

}  // namespace starbridge::ui
