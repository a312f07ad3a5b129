// "模式切换": a target mode for each mode (Combo4(0..7)) and "确  定" (Command5), which makes the
// selected key a mode-switch key with these targets.
#pragma once

#include <QGroupBox>
#include <array>

#include "actions/mode_switch.h"
#include "window_context.h"

class QComboBox;
class QPushButton;

namespace starbridge::ui {

class ModeSwitchGroup : public QGroupBox {
    Q_OBJECT

public:
    ModeSwitchGroup(WindowContext& context, QWidget* parent);

    actions::ModeTargets targets() const;
    QComboBox& targetList(ModeIndex m) { return *targets_[static_cast<std::size_t>(m)]; }
    QPushButton& confirmButton() { return *confirm_; }

    // The handler of the button: writes the mode switch for the selected key.
    void SwitchSelectedKey();

private:
    WindowContext& context_;
    std::array<QComboBox*, ModeCount> targets_{};
    QPushButton* confirm_;
};

}  // namespace starbridge::ui
