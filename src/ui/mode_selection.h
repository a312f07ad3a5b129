// "模式选择": the modes a function dialog writes into (Check1(0..7)), and "全模式" (Check4), which
// ticks or clears all eight at once.
#pragma once

#include <QGroupBox>
#include <array>

#include "window_context.h"

class QCheckBox;

namespace starbridge::ui {

class ModeSelectionGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit ModeSelectionGroup(QWidget* parent);

    ModeSelection selectedModes() const;
    QCheckBox& modeBox(ModeIndex m) { return *modes_[static_cast<std::size_t>(m)]; }
    QCheckBox& allModesBox() { return *allModes_; }

private:
    std::array<QCheckBox*, ModeCount> modes_{};
    QCheckBox* allModes_;
};

}  // namespace starbridge::ui
