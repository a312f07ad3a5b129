// The multimedia and system keys dialog.
#pragma once

#include "assignment_dialog.h"

namespace starbridge::ui {

class Form4 : public AssignmentDialog {
    Q_OBJECT

public:
    Form4(const Assignment& assignment, QWidget* parent);

private:
    bool WriteChoice() override;

    QComboBox* keys_;
};

}  // namespace starbridge::ui
