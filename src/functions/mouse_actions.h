// Mouse actions: the mouse dialog's thirteen options and the entry each one stands for.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "function_entry.h"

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
    {1, "左键", {0x01, 0x70}},
    {2, "中键", {0x04, 0x70}},
    {3, "右键", {0x02, 0x70}},
    {4, "滚轮下", {0x00, 0x20}},
    {5, "滚轮上", {0x00, 0x10}},
    {6, "向下移", {0x00, 0x60}},
    {7, "向上移", {0x00, 0x50}},
    {8, "向左移", {0x00, 0x30}},
    {0, "向右移", {0x00, 0x40}},
    {9, "右上移", {0x00, 0x90}},
    {10, "右下移", {0x00, 0xB0}},
    {11, "左上移", {0x00, 0xA0}},
    {12, "左下移", {0x00, 0x80}},
});
static_assert(MouseOptions.size() == MouseOptionCount);

// `selected[i]` is the state of option button i. The first selected option in the order above
// decides; nothing when none is selected.
std::optional<FunctionEntry> Mouse(const std::array<bool, MouseOptionCount>& selected);

}  // namespace starbridge::functions
