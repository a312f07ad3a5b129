// The run-command dialog: a text of 1 to 13 characters that the receiver types.
#pragma once

#include "assignment_dialog.h"
#include "language/language.h"

class QLineEdit;

namespace starbridge::ui {

inline QString RunCommandLengthText() { return language::QTr("window", "字符串长度超限！"); }

class Form6 : public AssignmentDialog {
    Q_OBJECT

public:
    Form6(const Assignment& assignment, QWidget* parent);

private:
    bool WriteChoice() override;

    QLineEdit* text_;
};

}  // namespace starbridge::ui
