/*
 * Builds the media-center dialog: a framed drop-down list filled from functions::MediaCenterList.
 * WriteChoice turns the chosen item into an entry through functions::MediaCenter and assigns it to
 * the selected key in the chosen modes.
 */
#include "form5.h"

#include <QComboBox>

#include "functions/media_center.h"
#include "language/language.h"

namespace starbridge::ui {

namespace {

constexpr DialogGeometry Size{3345, 1920, 1320};
constexpr TwipsRect FramePlace{240, 120, 2865, 1020};
constexpr TwipsRect ListPlace{240, 420, 2385, 360};  // within the frame

}  // namespace

Form5::Form5(const Assignment& assignment, QWidget* parent)
    : AssignmentDialog(assignment, QStringLiteral("Form5"), language::QTr("window", "MCE媒体中心"), Size, parent),
      commands_(PlaceFunctionList(this, QStringLiteral("Frame4"), language::QTr("window", "MCE媒体中心"), FramePlace,
                                  QStringLiteral("Combo2"), ListPlace, functions::MediaCenterList))
{
}

bool Form5::WriteChoice()
{
    // An item with no entry writes nothing, and the method still returns true.
    if (const auto entry = functions::MediaCenter(ChosenFunction(*commands_)))
        actions::AssignEntry(assignment().port, assignment().k, assignment().modes, *entry);
    return true;
}

}  // namespace starbridge::ui
