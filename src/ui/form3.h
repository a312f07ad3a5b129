// The mouse dialog: one of thirteen clicks, moves and wheel turns.
#pragma once

#include "assignment_dialog.h"

class QButtonGroup;

namespace starbridge::ui {

class Form3 : public AssignmentDialog {
    Q_OBJECT

public:
    Form3(const Assignment& assignment, QWidget* parent);

private:
    bool WriteChoice() override;

    QButtonGroup* options_;  // Option2(0) to Option2(12), each with its index as id
};

}  // namespace starbridge::ui
