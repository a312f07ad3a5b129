// Media-center commands: each is the keyboard shortcut that performs it, stored like a standard
// key with 0x90 in place of 0x10 in the kind byte.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "function_entry.h"
#include "text/translate.h"

namespace starbridge::functions {

inline constexpr auto MediaCenterCommands = std::to_array<NamedEntry>({
    {SB_TEXT("functions", "开始"), {0x9C, 0x28}},  // Alt+Win+Enter
    {SB_TEXT("functions", "关闭"), {0x94, 0x3D}},  // Alt+F4
    {SB_TEXT("functions", "确定"), {0x90, 0x28}},  // Enter
    {SB_TEXT("functions", "返回"), {0x90, 0x2A}},  // Backspace
    {SB_TEXT("functions", "首项"), {0x90, 0x4A}},  // Home
    {SB_TEXT("functions", "末项"), {0x90, 0x4D}},  // End
    {SB_TEXT("functions", "下一页"), {0x90, 0x4E}},  // Page Down
    {SB_TEXT("functions", "上一页"), {0x90, 0x4B}},  // Page Up
    {SB_TEXT("functions", "向左"), {0x90, 0x50}},  // Left arrow
    {SB_TEXT("functions", "向右"), {0x10, 0x4F}},  // Right arrow, as a standard key
    {SB_TEXT("functions", "向上"), {0x90, 0x52}},  // Up arrow
    {SB_TEXT("functions", "向下"), {0x90, 0x51}},  // Down arrow
    {SB_TEXT("functions", "窗口模式切换"), {0x94, 0x28}},  // Alt+Enter
    {SB_TEXT("functions", "帮助"), {0x90, 0x3A}},  // F1
    {SB_TEXT("functions", "静音"), {0x90, 0x41}},  // F8
    {SB_TEXT("functions", "音量-"), {0x90, 0x42}},  // F9
    {SB_TEXT("functions", "音量+"), {0x90, 0x43}},  // F10
    {SB_TEXT("functions", "打开/关闭字幕"), {0x93, 0x06}},  // Ctrl+Shift+C
    {SB_TEXT("functions", "我的电视"), {0x93, 0x17}},  // Ctrl+Shift+T
    {SB_TEXT("functions", "录制的电视"), {0x91, 0x12}},  // Ctrl+O
    {SB_TEXT("functions", "指南"), {0x91, 0x0A}},  // Ctrl+G
    {SB_TEXT("functions", "电视"), {0x91, 0x17}},  // Ctrl+T
    {SB_TEXT("functions", "录制"), {0x91, 0x15}},  // Ctrl+R
    {SB_TEXT("functions", "播放/暂停"), {0x91, 0x13}},  // Ctrl+P
    {SB_TEXT("functions", "停止"), {0x93, 0x16}},  // Ctrl+Shift+S
    {SB_TEXT("functions", "连续播放"), {0x93, 0x13}},  // Ctrl+Shift+P
    {SB_TEXT("functions", "快退"), {0x93, 0x05}},  // Ctrl+Shift+B
    {SB_TEXT("functions", "快进"), {0x93, 0x09}},  // Ctrl+Shift+F
    {SB_TEXT("functions", "上一个"), {0x91, 0x05}},  // Ctrl+B
    {SB_TEXT("functions", "下一个"), {0x91, 0x09}},  // Ctrl+F
    {SB_TEXT("functions", "上下文菜单"), {0x91, 0x07}},  // Ctrl+D
    {SB_TEXT("functions", "上一频道"), {0x90, 0x4B}},  // Page Up
    {SB_TEXT("functions", "下一频道"), {0x90, 0x4E}},  // Page Down
    {SB_TEXT("functions", "收音机"), {0x91, 0x04}},  // Ctrl+A
    {SB_TEXT("functions", "我的音乐"), {0x91, 0x10}},  // Ctrl+M
    {SB_TEXT("functions", "我的图片"), {0x91, 0x0C}},  // Ctrl+I
    {SB_TEXT("functions", "我的视频"), {0x91, 0x08}},  // Ctrl+E
    {SB_TEXT("functions", "DVD菜单"), {0x93, 0x10}},  // Ctrl+Shift+M
    {SB_TEXT("functions", "DVD角度上"), {0x90, 0x52}},  // Up arrow
    {SB_TEXT("functions", "DVD角度下"), {0x90, 0x51}},  // Down arrow
    {SB_TEXT("functions", "DVD角度左"), {0x90, 0x50}},  // Left arrow
    {SB_TEXT("functions", "DVD角度右"), {0x90, 0x4F}},  // Right arrow
    {SB_TEXT("functions", "DVD音频"), {0x93, 0x04}},  // Ctrl+Shift+A
    {SB_TEXT("functions", "DVD字幕"), {0x91, 0x18}},  // Ctrl+U
    {"Messager", {0x91, 0x11}},  // Ctrl+N
    // Accepted, but offered by no list: a system power entry.
    {"Start", {0x20, 0x01}},
});

// The media-center dialog's list, in its order.
inline constexpr std::span<const NamedEntry> MediaCenterList = std::span(MediaCenterCommands).first<45>();
static_assert(MediaCenterCommands.size() == 46);

// Exact, case-sensitive, whole text. Nothing for an unknown name.
std::optional<FunctionEntry> MediaCenter(std::string_view name);

}  // namespace starbridge::functions
