/*
 * Builds the multimedia and system keys dialog: a framed drop-down list filled from
 * functions::MultimediaList. When the choice is written, functions::MulMedia looks up the chosen
 * item, and the result goes to the selected key in the chosen modes.
 */
#include "form4.h"

#include <QComboBox>

#include "functions/multimedia_keys.h"
#include "language/language.h"

namespace starbridge::ui {

namespace {

constexpr DialogGeometry Size{3435, 1980, 1380};
constexpr TwipsRect FramePlace{240, 120, 2955, 1020};
constexpr TwipsRect ListPlace{240, 420, 2475, 360};  // within the frame

}  // namespace

Form4::Form4(const Assignment& assignment, QWidget* parent)
    : AssignmentDialog(assignment, QStringLiteral("Form4"), language::QTr("window", "多媒体键盘"), Size, parent),
      keys_(PlaceFunctionList(this, QStringLiteral("Frame5"), language::QTr("window", "多媒体和系统控制键盘"),
                              FramePlace, QStringLiteral("Combo3"), ListPlace, functions::MultimediaList))
{
}

bool Form4::WriteChoice()
{
    // When the lookup yields no entry nothing is written, yet true is returned either way.
    if (const auto entry = functions::MulMedia(ChosenFunction(*keys_)))
        actions::AssignEntry(assignment().port, assignment().k, assignment().modes, *entry);
    return true;
}

}  // namespace starbridge::ui
