/*
 * Builds the standard keyboard dialog: a frame holding a scrolling list of keyboard key names and
 * a Ctrl check box, with Shift, Alt and Windows boxes beside the frame. When the choice is
 * written, the chosen name and the four check states become one entry through
 * functions::StandardKeyEntry, which is assigned to the assignment's key and modes through its
 * port.
 */
#include "form2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

#include "functions/keyboard_keys.h"
#include "language/language.h"

namespace starbridge::ui {

namespace {

constexpr DialogGeometry Size{3855, 3090, 2400};

constexpr TwipsRect FramePlace{240, 240, 2175, 1815};
// Within the frame.
constexpr TwipsRect ListPlace{240, 480, 1695, 360};

// One modifier check box; ModifierBoxes keeps the order WriteChoice reads them into
// functions::Modifiers.
struct ModifierBox {
    const char* caption;
    TwipsRect place;
    bool inFrame;  // Ctrl sits under the list, the other three beside the frame
};

// Check2(0) to Check2(3).
constexpr std::array<ModifierBox, 4> ModifierBoxes{{
    {"Ctrl", {240, 1200, 1095, 300}, true},
    {"Shift", {2640, 600, 1140, 300}, false},
    {"Alt", {2640, 1020, 1140, 300}, false},
    {"Windows", {2640, 1440, 1140, 300}, false},
}};

}  // namespace

Form2::Form2(const Assignment& assignment, QWidget* parent)
    : AssignmentDialog(assignment, QStringLiteral("Form2"), language::QTr("window", "标准键盘"), Size, parent)
{
    auto* frame =
        PlaceControl<QGroupBox>(this, QStringLiteral("Frame3"), FramePlace, language::QTr("window", "标准键盘"));
    // The list's parent is the frame, so ListPlace counts from the frame's corner, not the
    // dialog's.
    keys_ = PlaceControl<QComboBox>(frame, QStringLiteral("Combo1(0)"), ListPlace);
    keys_->setAccessibleName(language::QTr("window", "按键"));
    for (const functions::KeyName& key : functions::KeyboardList)
        AddFunctionItem(*keys_, key.name);
    ShowAsScrollingList(*keys_);
    keys_->setCurrentIndex(0);

    for (std::size_t i = 0; i < ModifierBoxes.size(); ++i) {
        const ModifierBox& box = ModifierBoxes[i];
        // inFrame picks the parent, so Ctrl's place counts from the frame's corner and the other
        // three from the dialog's.
        modifiers_[i] = PlaceControl<QCheckBox>(box.inFrame ? static_cast<QWidget*>(frame) : this,
                                                QStringLiteral("Check2(%1)").arg(i), box.place,
                                                QString::fromLatin1(box.caption));
    }
}

bool Form2::WriteChoice()
{
    // modifiers_[0] to [3] are Ctrl, Shift, Alt and Windows, in the order of ModifierBoxes.
    const functions::Modifiers modifiers{modifiers_[0]->isChecked(), modifiers_[1]->isChecked(),
                                         modifiers_[2]->isChecked(), modifiers_[3]->isChecked()};
    // Every name of the list has a code, so an entry always comes back.
    if (const auto entry = functions::StandardKeyEntry(ChosenFunction(*keys_), modifiers))
        actions::AssignEntry(assignment().port, assignment().k, assignment().modes, *entry);
    // Always true; when no entry comes back, nothing is assigned.
    return true;
}

}  // namespace starbridge::ui
