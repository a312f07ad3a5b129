/*
 * Builds the mouse dialog: a frame with three headings and a radio button for each mouse option,
 * all in one button group whose ids are the options' indices in the mouse table. Captions come
 * from that table by index, so OptionPlaces only fixes where each option sits, and its order
 * follows the layout, not the index. Because a QButtonGroup is exclusive by default, one option is
 * checked at a time. On writing, the checked state of every id from 0 upward is gathered into an
 * array for functions::Mouse, and any entry it returns is assigned to the assignment's key and
 * modes.
 */
#include "form3.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "functions/mouse_actions.h"
#include "language/language.h"

namespace starbridge::ui {

namespace {

constexpr DialogGeometry Size{3690, 4680, 4080};

constexpr TwipsRect FramePlace{240, 120, 3210, 3735};

// Within the frame: the three headings and the option buttons under each.
struct Heading {
    const char* name;
    const char* caption;
    TwipsRect place;
};

constexpr std::array<Heading, 3> Headings{{
    {"Label1", SB_TEXT("window", "鼠标按键"), {240, 300, 1500, 255}},
    {"Label2", SB_TEXT("window", "鼠标移动"), {240, 1080, 1500, 255}},
    {"Label3", SB_TEXT("window", "鼠标滚轮"), {240, 2940, 1500, 255}},
}};

struct OptionPlace {
    int index;  // of Option2; the caption comes from the mouse table
    TwipsRect place;
};

// The three button options share one row at the narrow width; the moves and the wheel go two to a
// row at the wide width.
constexpr int NarrowOption = 840;
constexpr int WideOption = 1200;

constexpr auto OptionPlaces = std::to_array<OptionPlace>({
    {1, {360, 600, NarrowOption, 300}},   // 左键
    {2, {1320, 600, NarrowOption, 300}},  // 中键
    {3, {2280, 600, NarrowOption, 300}},  // 右键
    {7, {360, 1380, WideOption, 300}},    // 向上移
    {6, {1680, 1380, WideOption, 300}},   // 向下移
    {8, {360, 1740, WideOption, 300}},    // 向左移
    {0, {1680, 1740, WideOption, 300}},   // 向右移
    {11, {360, 2100, WideOption, 300}},   // 左上移
    {9, {1680, 2100, WideOption, 300}},   // 右上移
    {12, {360, 2460, WideOption, 300}},   // 左下移
    {10, {1680, 2460, WideOption, 300}},  // 右下移
    {5, {360, 3240, WideOption, 300}},    // 滚轮上
    {4, {1680, 3240, WideOption, 300}},   // 滚轮下
});
// WriteChoice asks for button(i) for every i below MouseOptionCount, so the indices here must
// cover 0 to MouseOptionCount − 1 once each; the assert checks only the count.
static_assert(OptionPlaces.size() == functions::MouseOptionCount);

constexpr int InitialOption = 1;  // 左键

QString CaptionOf(int index)
{
    // Finds the row by its index field, not by its position in MouseOptions.
    const functions::MouseOption* option =
        functions::FindRow(functions::MouseOptions, index, &functions::MouseOption::index);
    return FunctionWord(option->caption);
}

}  // namespace

Form3::Form3(const Assignment& assignment, QWidget* parent)
    : AssignmentDialog(assignment, QStringLiteral("Form3"), language::QTr("window", "鼠标"), Size, parent),
      options_(new QButtonGroup(this))
{
    auto* frame =
        PlaceControl<QGroupBox>(this, QStringLiteral("Frame6"), FramePlace, language::QTr("window", "标准鼠标"));
    for (const Heading& heading : Headings)
        PlaceControl<QLabel>(frame, QString::fromLatin1(heading.name), heading.place,
                             language::QTr("window", heading.caption));
    for (const OptionPlace& option : OptionPlaces) {
        auto* button = PlaceControl<QRadioButton>(frame, QStringLiteral("Option2(%1)").arg(option.index),
                                                  option.place, CaptionOf(option.index));
        // The button's id is its index in the mouse table, which WriteChoice and InitialOption
        // rely on.
        options_->addButton(button, option.index);
    }
    // Starts with 左键 checked; in the exclusive group some option stays checked from then on.
    options_->button(InitialOption)->setChecked(true);
}

bool Form3::WriteChoice()
{
    // Ordered by id, not by place: 左键, placed first, lands in selected[1], and 向右移 in selected[0].
    std::array<bool, functions::MouseOptionCount> selected{};
    for (std::size_t i = 0; i < selected.size(); ++i)
        selected[i] = options_->button(int(i))->isChecked();
    if (const auto entry = functions::Mouse(selected))
        actions::AssignEntry(assignment().port, assignment().k, assignment().modes, *entry);
    // Always true; when functions::Mouse returns nothing, nothing is assigned.
    return true;
}

}  // namespace starbridge::ui
