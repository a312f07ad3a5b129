// Mouse actions: the mouse dialog's thirteen options and the entry each one stands for.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "function_entry.h"
#include "text/translate.h"

namespace starbridge::functions {

// Code bytes hold the action in the high nibble; a click's kind byte holds the button bit.
struct MouseOption {
    int index;  // of the option button in the dialog
    std::string_view caption;
    FunctionEntry entry;
};

inline constexpr int MouseOptionCount = 13;

// In the order Mouse() looks at them, which is not index order: option 0 comes after 8.
inline constexpr auto MouseOptions = std::to_array<MouseOption>({
    {1, SB_TEXT("functions", "左键"), {0x01, 0x70}},
    {2, SB_TEXT("functions", "中键"), {0x04, 0x70}},
    {3, SB_TEXT("functions", "右键"), {0x02, 0x70}},
    {4, SB_TEXT("functions", "滚轮下"), {0x00, 0x20}},
    {5, SB_TEXT("functions", "滚轮上"), {0x00, 0x10}},
    {6, SB_TEXT("functions", "向下移"), {0x00, 0x60}},
    {7, SB_TEXT("functions", "向上移"), {0x00, 0x50}},
    {8, SB_TEXT("functions", "向左移"), {0x00, 0x30}},
    {0, SB_TEXT("functions", "向右移"), {0x00, 0x40}},
    {9, SB_TEXT("functions", "右上移"), {0x00, 0x90}},
    {10, SB_TEXT("functions", "右下移"), {0x00, 0xB0}},
    {11, SB_TEXT("functions", "左上移"), {0x00, 0xA0}},
    {12, SB_TEXT("functions", "左下移"), {0x00, 0x80}},
});
static_assert(MouseOptions.size() == MouseOptionCount);

// `selected[i]` is the state of option button i. The first selected option in the order above
// decides; nothing when none is selected.
std::optional<FunctionEntry> Mouse(const std::array<bool, MouseOptionCount>& selected);

}  // namespace starbridge::functions
