// Media-center commands: each is the keyboard shortcut that performs it, stored like a standard
// key with 0x90 in place of 0x10 in the kind byte.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "function_entry.h"

namespace starbridge::functions {

inline constexpr auto MediaCenterCommands = std::to_array<NamedEntry>({
    {"开始", {0x9C, 0x28}},  // Alt+Win+Enter
    {"关闭", {0x94, 0x3D}},  // Alt+F4
    {"确定", {0x90, 0x28}},  // Enter
    {"返回", {0x90, 0x2A}},  // Backspace
    {"首项", {0x90, 0x4A}},  // Home
    {"末项", {0x90, 0x4D}},  // End
    {"下一页", {0x90, 0x4E}},  // Page Down
    {"上一页", {0x90, 0x4B}},  // Page Up
    {"向左", {0x90, 0x50}},  // Left arrow
    {"向右", {0x10, 0x4F}},  // Right arrow, as a standard key
    {"向上", {0x90, 0x52}},  // Up arrow
    {"向下", {0x90, 0x51}},  // Down arrow
    {"窗口模式切换", {0x94, 0x28}},  // Alt+Enter
    {"帮助", {0x90, 0x3A}},  // F1
    {"静音", {0x90, 0x41}},  // F8
    {"音量-", {0x90, 0x42}},  // F9
    {"音量+", {0x90, 0x43}},  // F10
    {"打开/关闭字幕", {0x93, 0x06}},  // Ctrl+Shift+C
    {"我的电视", {0x93, 0x17}},  // Ctrl+Shift+T
    {"录制的电视", {0x91, 0x12}},  // Ctrl+O
    {"指南", {0x91, 0x0A}},  // Ctrl+G
    {"电视", {0x91, 0x17}},  // Ctrl+T
    {"录制", {0x91, 0x15}},  // Ctrl+R
    {"播放/暂停", {0x91, 0x13}},  // Ctrl+P
    {"停止", {0x93, 0x16}},  // Ctrl+Shift+S
    {"连续播放", {0x93, 0x13}},  // Ctrl+Shift+P
    {"快退", {0x93, 0x05}},  // Ctrl+Shift+B
    {"快进", {0x93, 0x09}},  // Ctrl+Shift+F
    {"上一个", {0x91, 0x05}},  // Ctrl+B
    {"下一个", {0x91, 0x09}},  // Ctrl+F
    {"上下文菜单", {0x91, 0x07}},  // Ctrl+D
    {"上一频道", {0x90, 0x4B}},  // Page Up
    {"下一频道", {0x90, 0x4E}},  // Page Down
    {"收音机", {0x91, 0x04}},  // Ctrl+A
    {"我的音乐", {0x91, 0x10}},  // Ctrl+M
    {"我的图片", {0x91, 0x0C}},  // Ctrl+I
    {"我的视频", {0x91, 0x08}},  // Ctrl+E
    {"DVD菜单", {0x93, 0x10}},  // Ctrl+Shift+M
    {"DVD角度上", {0x90, 0x52}},  // Up arrow
    {"DVD角度下", {0x90, 0x51}},  // Down arrow
    {"DVD角度左", {0x90, 0x50}},  // Left arrow
    {"DVD角度右", {0x90, 0x4F}},  // Right arrow
    {"DVD音频", {0x93, 0x04}},  // Ctrl+Shift+A
    {"DVD字幕", {0x91, 0x18}},  // Ctrl+U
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
