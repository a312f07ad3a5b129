// The media-center dialog.
#pragma once

#include "assignment_dialog.h"

namespace starbridge::ui {

class Form5 : public AssignmentDialog {
    Q_OBJECT

public:
    Form5(const Assignment& assignment, QWidget* parent);

private:
    bool WriteChoice() override;

    // The framed list built in the constructor; WriteChoice reads its chosen item.
    QComboBox* commands_;
};

}  // namespace starbridge::ui
