#include "form6.h"

#include <QLabel>
#include <QLineEdit>

#include "language/language.h"

namespace starbridge::ui {

namespace {

constexpr DialogGeometry Size{3645, 1905, 1260};
constexpr TwipsRect LabelPlace{240, 240, 3165, 255};
constexpr TwipsRect TextPlace{240, 600, 3165, 360};

}  // namespace

Form6::Form6(const Assignment& assignment, QWidget* parent)
    : AssignmentDialog(assignment, QStringLiteral("Form6"), language::QTr("window", "命令"), Size, parent)
{
    auto* label = PlaceControl<QLabel>(this, QStringLiteral("Label1"), LabelPlace,
                                       language::QTr("window", "请输入字符（长度不超过13个字符）"));
    // No length limit on the box: a text that is too long is refused with a message, not cut.
    text_ = PlaceControl<QLineEdit>(this, QStringLiteral("Text1"), TextPlace);
    label->setBuddy(text_);
    text_->setAccessibleName(label->text());
    text_->setFocus();
}

bool Form6::WriteChoice()
{
    // Counted in characters as the user sees them: a Chinese character is one.
    const std::u32string text = text_->text().toStdU32String();
    if (!actions::RunCommandLengthFits(text)) {
        assignment().prompts.Message(MessageIcon::None, RunCommandLengthText());
        text_->setFocus();
        return false;
    }
    return actions::AssignRunCommand(assignment().port, assignment().k, assignment().modes, text);
}

}  // namespace starbridge::ui
