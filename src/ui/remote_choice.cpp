/*
 * Builds the remote-model group box. Its combo box gets one translated item per RemoteModel value
 * and sits at a fixed place; each activation emits modelChosen with the item's index, which is its
 * model.
 */
#include "remote_choice.h"

#include <QComboBox>

#include "language/language.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// Indexed by RemoteModel, and the bound ties the list to RemoteModelCount, so item i is model i.
constexpr const char* ModelNames[RemoteModelCount] = {
    SB_TEXT("window", "澄羽遥控器1"), SB_TEXT("window", "澄羽遥控器2"), SB_TEXT("window", "澄羽遥控器3"),
    SB_TEXT("window", "自定义遥控器"), "PHILIPS RC26"};
constexpr TwipsRect ListTwips{240, 330, 3480, 330};

}  // namespace

RemoteChoice::RemoteChoice(QWidget* parent)
    : QGroupBox(language::QTr("window", "遥控器选择"), parent), list_(new QComboBox(this))
{
    setObjectName(QStringLiteral("Frame10"));
    list_->setObjectName(QStringLiteral("Combo10"));
    list_->setAccessibleName(language::QTr("window", "遥控器选择"));
    for (const char* name : ModelNames)
        list_->addItem(language::QTr("window", name));
    list_->setGeometry(PxRect(ListTwips));
    // Choosing an item applies it, also choosing the item already shown.
    connect(list_, &QComboBox::activated, this, &RemoteChoice::modelChosen);
}

}  // namespace starbridge::ui
