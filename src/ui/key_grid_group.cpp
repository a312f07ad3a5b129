/*
 * Lays out the custom remote's group: the key grid, two status lines and three buttons, placed
 * from twips constants. The grid's key clicks are forwarded as this group's own signal. The learn,
 * clear and power-key buttons hand their work to the Learning member under the context's guard,
 * and the two that wait for a remote key ask that a close end the program. Learning writes the
 * power-key line through a callback to setPowerKeyStatus, and both lines are refitted to their
 * text whenever it changes or the group is resized.
 */
#include "key_grid_group.h"

#include <QLabel>
#include <QPushButton>

#include "accessible_role.h"
#include "language/language.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group.
constexpr QPoint StatusTwips(1155, 6240);
constexpr TwipsRect LearnTwips{360, 6600, 1095, 375};
constexpr TwipsRect ClearTwips{1680, 6600, 1095, 375};
constexpr QPoint SettingsGroupTwips(120, 7080);
constexpr TwipsRect PowerKeyTwips{240, 8970, 1095, 375};
constexpr QPoint PowerKeyStatusTwips(1440, 9075);

}  // namespace

KeyGridGroup::KeyGridGroup(WindowContext& context, QWidget* parent)
    : QGroupBox(language::QTr("window", "遥控器"), parent), keys_(new KeyGrid(this)),
      // The learning prompts and results go to status lines: a screen reader is told each text.
      status_(new StatusLine(language::QTr("window", "无按键!"), this)),
      powerKeyStatus_(new StatusLine(language::QTr("window", "学习开机键！"), this)),
      learning_(context, [this](const QString& text) { setPowerKeyStatus(text); })
{
    setObjectName(QStringLiteral("Frame11"));
    // Re-emitted unchanged, so whoever connects to this group gets the grid's clicks without
    // reaching into it.
    connect(keys_, &KeyGrid::keyClicked, this, &KeyGridGroup::keyClicked);

    status_->setObjectName(QStringLiteral("Label16"));

    // Run once with the text the line was made with, so it is placed and sized before any resize.
    setStatus(status_->text());

    QPushButton* learn =
        PlaceControl<QPushButton>(this, QStringLiteral("Command8"), LearnTwips, language::QTr("window", "设定此按键"));
    QPushButton* clear =
        PlaceControl<QPushButton>(this, QStringLiteral("Command9"), ClearTwips, language::QTr("window", "清除此按键"));
    QPushButton* powerKey =
        PlaceControl<QPushButton>(this, QStringLiteral("Command3"), PowerKeyTwips, language::QTr("window", "设定开机键"));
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
    // Reparented here, so it is shown and hidden with this group; its position is converted from
    // twips to pixels.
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

void KeyGridGroup::enableAllKeys() { keys_->enableAllKeys(); }

void KeyGridGroup::markSelectedKey(int keyNumber) { keys_->markSelectedKey(keyNumber); }

void KeyGridGroup::setStatus(const QString& text)
{
    status_->setStatus(text);
    // Each text change refits the label at its fixed top-left point, converted from twips.
    FitLabelToText(*status_, Px(StatusTwips.x()), Px(StatusTwips.y()));
}

void KeyGridGroup::setPowerKeyStatus(const QString& text)
{
    powerKeyStatus_->setStatus(text);
    FitLabelToText(*powerKeyStatus_, Px(PowerKeyStatusTwips.x()), Px(PowerKeyStatusTwips.y()));
}

}  // namespace starbridge::ui
