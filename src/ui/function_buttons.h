// The "功能设定" group: six buttons, each opening the dialog that gives the selected key one kind
// of function in the chosen modes.
#pragma once

#include <QGroupBox>

#include "assignment_dialog.h"
#include "window_context.h"

namespace starbridge::ui {

class FunctionButtons : public QGroupBox {
    Q_OBJECT

public:
    // `mainWindow` is disabled while a dialog is open.
    FunctionButtons(WindowContext& context, QWidget* mainWindow, QWidget* parent);

    using DialogMaker = AssignmentDialog* (*)(const Assignment&, QWidget* parent);

private:
    // `opener` gets the focus back once the dialog has closed.
    void OpenDialog(DialogMaker make, QWidget* opener);

    WindowContext& context_;
    QWidget* mainWindow_;
};

}  // namespace starbridge::ui
