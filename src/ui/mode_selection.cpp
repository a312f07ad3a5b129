#include "mode_selection.h"

#include <QCheckBox>

#include "language/language.h"
#include "tab_order.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group: one column of modes, "全模式" beside its middle.
constexpr int ModeLeft = 840;
constexpr int FirstModeTop = 240;
constexpr int ModeStep = 240;
constexpr int BoxWidth = 1000;
constexpr int BoxHeight = 240;
constexpr int AllModesLeft = 2160;
constexpr int AllModesTop = 1080;

}  // namespace

ModeSelectionGroup::ModeSelectionGroup(QWidget* parent)
    : QGroupBox(language::QTr("window", "模式选择"), parent),
      allModes_(new QCheckBox(language::QTr("window", "全模式"), this))
{
    setObjectName(QStringLiteral("Frame8"));
    // Tab reads 模式1 to 模式8, then 全模式 beside them.
    ReadColumnByColumn(*this);
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        auto* box = new QCheckBox(language::QTr("window", "模式%1").arg(m + 1), this);
        box->setObjectName(QStringLiteral("Check1(%1)").arg(m));
        box->setGeometry(PxRect(ModeLeft, FirstModeTop + ModeStep * m, BoxWidth, BoxHeight));
        modes_[static_cast<std::size_t>(m)] = box;
    }
    modes_[0]->setChecked(true);

    allModes_->setObjectName(QStringLiteral("Check4"));
    allModes_->setGeometry(PxRect(AllModesLeft, AllModesTop, BoxWidth, BoxHeight));
    Paint(*allModes_, PanelColour);
    // Only a click copies its state; changing a mode afterwards leaves "全模式" as it is.
    connect(allModes_, &QCheckBox::clicked, this, [this](bool checked) {
        for (QCheckBox* box : modes_)
            box->setChecked(checked);
    });
}

ModeSelection ModeSelectionGroup::selectedModes() const
{
    ModeSelection selected{};
    for (std::size_t m = 0; m < selected.size(); ++m)
        selected[m] = modes_[m]->isChecked();
    return selected;
}

}  // namespace starbridge::ui
