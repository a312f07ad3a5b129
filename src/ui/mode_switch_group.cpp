#include "mode_switch_group.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "language/language.h"
#include "no_key_message.h"
#include "tab_order.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group.
constexpr int FirstRowTop = 360;
constexpr int RowStep = 360;
constexpr int RowLabelLeft = 240;
constexpr int RowLabelWidth = 1400;
constexpr int RowLabelHeight = 190;
constexpr int ListLeft = 1680;
constexpr int ListWidth = 855;
constexpr int ListHeight = 330;
constexpr TwipsRect ConfirmTwips{2760, 1560, 855, 375};

}  // namespace

ModeSwitchGroup::ModeSwitchGroup(WindowContext& context, QWidget* parent)
    : QGroupBox(language::QTr("window", "模式切换"), parent), context_(context),
      confirm_(new QPushButton(language::QTr("window", "确  定"), this))
{
    setObjectName(QStringLiteral("Frame12"));
    // Tab reads the eight targets, then the button that writes them.
    ReadColumnByColumn(*this);
    const actions::ModeTargets defaults = actions::DefaultModeTargets();
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        const int top = FirstRowTop + RowStep * m;
        auto* label = new QLabel(language::QTr("window", "从模式%1切换到").arg(m + 1), this);
        // At its place, grown to the list's height, so that its text sits level with the list's.
        PlaceLabel(*label, PxRect(RowLabelLeft, top, RowLabelWidth, std::max(RowLabelHeight, ListHeight)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("Combo4(%1)").arg(m));
        list->setAccessibleName(label->text());
        label->setBuddy(list);  // the label names the list for screen readers too
        // The list has room for "模式1" but not for its English, which names the target by its
        // number alone ("Mode 1 to 2"): a text of its own beside the other "模式%1", told apart
        // by the toolkit's disambiguation, which language::QTr does not take.
        for (ModeIndex target = 0; target < ModeCount; ++target)
            list->addItem(QCoreApplication::translate("window", "模式%1", "mode switch target").arg(target + 1));
        list->setCurrentIndex(defaults[static_cast<std::size_t>(m)]);
        list->setGeometry(PxRect(ListLeft, top, ListWidth, ListHeight));
        targets_[static_cast<std::size_t>(m)] = list;
    }
    confirm_->setObjectName(QStringLiteral("Command5"));
    confirm_->setGeometry(PxRect(ConfirmTwips));
    connect(confirm_, &QPushButton::clicked, this, [this] { context_.guard().Run([this] { SwitchSelectedKey(); }); });
}

actions::ModeTargets ModeSwitchGroup::targets() const
{
    actions::ModeTargets chosen{};
    for (std::size_t m = 0; m < chosen.size(); ++m)
        chosen[m] = targets_[m]->currentIndex();
    return chosen;
}

void ModeSwitchGroup::SwitchSelectedKey()
{
    if (context_.hasSelection())
        actions::WriteModeSwitch(context_.port(), context_.selectedKey(), targets());
    else
        AskToSelectKey(context_.prompts());
    context_.Initialization();
}

}  // namespace starbridge::ui
