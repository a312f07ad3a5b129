// Multimedia, internet and system power keys of a PC keyboard.
//
// A multimedia entry holds a HID Consumer page usage: the code byte is its low byte and the kind
// byte is 0x38 + its high bits, so 0x39 0x92 is usage 0x192.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "function_entry.h"
#include "text/translate.h"

namespace starbridge::functions {

inline constexpr auto MultimediaKeys = std::to_array<NamedEntry>({
    {SB_TEXT("functions", "关机"), {0x24, 0x01}},
    {SB_TEXT("functions", "休眠"), {0x24, 0x02}},
    {SB_TEXT("functions", "唤醒"), {0x24, 0x04}},
    {SB_TEXT("functions", "下一首"), {0x38, 0xB5}},
    {SB_TEXT("functions", "上一首"), {0x38, 0xB6}},
    {SB_TEXT("functions", "停止"), {0x38, 0xB7}},
    {SB_TEXT("functions", "播放/暂停"), {0x38, 0xCD}},
    {SB_TEXT("functions", "静音"), {0x38, 0xE2}},
    {SB_TEXT("functions", "音量+"), {0x38, 0xE9}},
    {SB_TEXT("functions", "音量-"), {0x38, 0xEA}},
    {SB_TEXT("functions", "打开媒体"), {0x39, 0x83}},
    {SB_TEXT("functions", "计算器"), {0x39, 0x92}},
    {SB_TEXT("functions", "我的电脑"), {0x39, 0x94}},
    {SB_TEXT("functions", "资源管理器"), {0x18, 0x08}},  // Win+E, a standard key
    {SB_TEXT("functions", "邮件"), {0x39, 0x8A}},
    {SB_TEXT("functions", "查找"), {0x3A, 0x21}},
    {SB_TEXT("functions", "www主页"), {0x3A, 0x23}},
    {SB_TEXT("functions", "www后退"), {0x3A, 0x24}},
    {SB_TEXT("functions", "www前进"), {0x3A, 0x25}},
    {SB_TEXT("functions", "www停止"), {0x3A, 0x26}},
    {SB_TEXT("functions", "www刷新"), {0x3A, 0x27}},
    {SB_TEXT("functions", "www收藏"), {0x3A, 0x2A}},
    // Accepted, but offered by no list.
    {SB_TEXT("functions", "我的文档"), {0x39, 0x08}},
    {SB_TEXT("functions", "www搜索"), {0x3A, 0x22}},
    {SB_TEXT("functions", "信息"), {0x3A, 0x09}},
    {SB_TEXT("functions", "属性"), {0x3A, 0x8D}},
});

// The multimedia dialog's list, in its order.
inline constexpr std::span<const NamedEntry> MultimediaList = std::span(MultimediaKeys).first<22>();
static_assert(MultimediaKeys.size() == 26);

// Exact, case-sensitive, whole text. Nothing for an unknown name.
std::optional<FunctionEntry> MulMedia(std::string_view name);

}  // namespace starbridge::functions
