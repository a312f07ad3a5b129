// The standard keyboard dialog: one key from the list, with any of the four modifiers.
#pragma once

#include <array>

#include "assignment_dialog.h"

class QCheckBox;
class QComboBox;

namespace starbridge::ui {

class Form2 : public AssignmentDialog {
    Q_OBJECT

public:
    Form2(const Assignment& assignment, QWidget* parent);

private:
    bool WriteChoice() override;

    QComboBox* keys_;
    std::array<QCheckBox*, 4> modifiers_;  // Ctrl, Shift, Alt, Windows
};

}  // namespace starbridge::ui
