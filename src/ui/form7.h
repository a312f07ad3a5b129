// The start/stop dialog: the dialog is the confirmation itself.
#pragma once

#include "assignment_dialog.h"

namespace starbridge::ui {

class Form7 : public AssignmentDialog {
    Q_OBJECT

public:
    Form7(const Assignment& assignment, QWidget* parent);

private:
    bool WriteChoice() override;
};

}  // namespace starbridge::ui
