/*
 * Builds the start/stop dialog: a centred question and no input, so accepting it is the whole
 * choice. WriteChoice then gives the selected key the start/stop function in the chosen modes.
 */
#include "form7.h"

#include <QLabel>

#include "language/language.h"

namespace starbridge::ui {

namespace {

constexpr DialogGeometry Size{3270, 1455, 840};
constexpr TwipsRect LabelPlace{240, 300, 2790, 255};

}  // namespace

Form7::Form7(const Assignment& assignment, QWidget* parent)
    : AssignmentDialog(assignment, QStringLiteral("Form7"), language::QTr("window", "启动/停止"), Size, parent)
{
    auto* label = PlaceControl<QLabel>(this, QStringLiteral("Label1"), LabelPlace,
                                       language::QTr("window", "设为开/关控制功能吗？"));
    label->setAlignment(Qt::AlignCenter);
}

bool Form7::WriteChoice()
{
    // There is nothing to check, so the assignment is written and true returned without condition.
    actions::AssignStartStop(assignment().port, assignment().k, assignment().modes);
    return true;
}

}  // namespace starbridge::ui
