#include "describe.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "description_words.h"
#include "keyboard_keys.h"
#include "protocol/requests.h"
#include "run_command.h"
#include "send_request.h"

namespace starbridge::functions {

namespace {

using namespace words;

// The target of an erased mode-switch slot.
constexpr Byte ErasedTarget = 0xFF;
constexpr std::string_view TargetNotSet = "未设定";

struct CodeText {
    Byte code;
    std::string_view text;
};

// Moves and the wheel, by the action in the code byte's high nibble.
constexpr Byte ClickAction = 0x70;
constexpr auto MouseActions = std::to_array<CodeText>({
    {0x10, "滚轮上翻"},
    {0x20, "滚轮下翻"},
    {0x30, "向左移"},
    {0x40, "向右移"},
    {0x50, "向上移"},
    {0x60, "向下移"},
    {0x80, "左下"},
    {0x90, "右上"},
    {0xA0, "左上"},
    {0xB0, "右下"},
});

// Clicks, by the button bits of the kind byte.
constexpr auto MouseButtons = std::to_array<CodeText>({
    {1, "左键"},
    {2, "右键"},
    {4, "中键"},
});

// Indexed by the modifier bits of a standard-key kind byte. "Ctl" rather than "Ctrl": these are
// the texts the window shows and starbridge-cli prints and reads back, so they cannot change
// without breaking scripts that feed show's output to assign.
constexpr auto ModifierPrefixes = std::to_array<std::string_view>({
    "",                    // 0x10
    "Ctl+",                // 0x11
    "Shift+",              // 0x12
    "Ctl+Shift+",          // 0x13
    "Alt+",                // 0x14
    "Ctl+Alt+",            // 0x15
    "Atl+Shift+",          // 0x16
    "Ctl+Atl+Shift+",      // 0x17
    "Win+",                // 0x18
    "Ctl+Win+",            // 0x19
    "Shift+Win+",          // 0x1A
    "Ctl+Shift+Win+",      // 0x1B
    "Alt+Win+",            // 0x1C
    "Ctl+Alt+Win+",        // 0x1D
    "Atl+Shift+Win+",      // 0x1E
    "Ctl+Alt+Shift+Win+",  // 0x1F
});
static_assert(ModifierPrefixes.size() == 16);

constexpr auto SystemPowerKeys = std::to_array<CodeText>({
    {1, "关机"},
    {2, "休眠"},
    {4, "唤醒"},
});

// By the code byte alone: the usage's high bits in the kind byte are not looked at.
constexpr auto MultimediaKeyTexts = std::to_array<CodeText>({
    {0xB5, "下一首"},
    {0xB6, "上一首"},
    {0xB7, "停止"},
    {0xCD, "播放/暂停"},
    {0xE2, "静音"},
    {0xE9, "音量+"},
    {0xEA, "音量-"},
    {0x83, "打开媒体"},
    {0x92, "计算器"},
    {0x94, "我的电脑"},
    {0x08, "资源管理器"},
    {0x21, "查找"},
    {0x22, "www搜索"},
    {0x23, "www主页"},
    {0x24, "www后退"},
    {0x25, "www前进"},
    {0x26, "www停止"},
    {0x27, "www刷新"},
    {0x2A, "www收藏"},
    {0x09, "信息"},
    {0x8D, "属性"},
    {0x8A, "邮件"},
});

struct MediaCenterText {
    Byte code;
    std::optional<Byte> kind;  // the row holds only for this kind byte; any kind when empty
    std::string_view text;
};

constexpr std::nullopt_t AnyKind = std::nullopt;

// The first matching row decides, so a row for one kind byte stands before the row for any.
constexpr auto MediaCenterTexts = std::to_array<MediaCenterText>({
    {0x28, 0x9C, "开始"},
    {0x28, 0x90, "确定"},
    {0x28, 0x94, "窗口模式切换"},
    {0x3D, AnyKind, "关闭"},
    {0x2A, AnyKind, "返回"},
    {0x4A, AnyKind, "首项"},
    {0x4D, AnyKind, "末项"},
    {0x4E, AnyKind, "下一页"},
    {0x4B, AnyKind, "上一页"},
    {0x50, AnyKind, "向左"},
    {0x4F, AnyKind, "向右"},
    {0x52, AnyKind, "向上"},
    {0x51, AnyKind, "向下"},
    {0x3A, AnyKind, "帮助"},
    {0x41, AnyKind, "静音"},
    {0x42, AnyKind, "音量-"},
    {0x43, AnyKind, "音量+"},
    {0x06, AnyKind, "打开/关闭字幕"},
    {0x17, AnyKind, "我的电视"},
    {0x12, AnyKind, "录制的电视"},
    {0x0A, AnyKind, "指南"},
    {0x15, AnyKind, "录制"},
    {0x13, AnyKind, "播放/暂停"},
    {0x16, AnyKind, "停止"},
    {0x05, 0x93, "快退"},
    {0x05, AnyKind, "上一个"},
    {0x09, 0x93, "快进"},
    {0x09, AnyKind, "下一个"},
    {0x07, AnyKind, "上下文菜单"},
    {0x10, AnyKind, "我的音乐"},
    {0x0C, AnyKind, "我的图片"},
    {0x08, AnyKind, "我的视频"},
    {0x04, AnyKind, "DVD音频"},
    {0x18, AnyKind, "DVD字幕"},
    {0x11, AnyKind, "Messager"},
});

std::optional<std::string_view> TextOf(std::span<const CodeText> rows, int code)
{
    if (const CodeText* row = FindRow(rows, code, &CodeText::code))
        return row->text;
    return std::nullopt;
}

std::optional<std::string_view> MouseText(FunctionEntry e)
{
    const int action = e.code & 0xF0;
    return action == ClickAction ? TextOf(MouseButtons, e.kind & 0x0F) : TextOf(MouseActions, action);
}

std::optional<std::string_view> MediaCenterWord(FunctionEntry e)
{
    for (const MediaCenterText& row : MediaCenterTexts)
        if (row.code == e.code && (!row.kind || *row.kind == e.kind))
            return row.text;
    return std::nullopt;
}

// The family's prefix and the word, or "未定义" alone when there is no word.
std::string Prefixed(std::string_view prefix, std::optional<std::string_view> word)
{
    return word ? std::string(prefix).append(*word) : std::string(Undefined);
}

std::string RunCommandText(const std::vector<Byte>& stored)
{
    std::string text(CommandPrefix);
    for (const Byte b : stored) {
        if (const std::optional<char> c = CommandCharacter(b))
            text += *c;
        else
            text += UnknownCharacter;
    }
    return text;
}

std::string ModeSwitchText(ModeIndex m, Byte target)
{
    const std::string to = target == ErasedTarget ? std::string(TargetNotSet) : "模式" + std::to_string(target + 1);
    return std::string(ModeSwitchFrom) + std::to_string(m + 1) + "到" + to;
}

}  // namespace

std::string DescribeEntry(ModeIndex m, const StoredFunction& stored)
{
    const FunctionEntry e = stored.entry;
    switch (EntryKind(e.kind)) {
    case Kind::Mouse:
        return Prefixed(MousePrefix, MouseText(e));
    case Kind::StandardKey:
        return Prefixed(std::string(KeyboardPrefix).append(ModifierPrefixes[e.kind & 0x0F]), ShownKeyName(e.code));
    case Kind::SystemPower:
        return Prefixed(MultimediaPrefix, TextOf(SystemPowerKeys, e.code));
    case Kind::Multimedia:
        return Prefixed(MultimediaPrefix, TextOf(MultimediaKeyTexts, e.code));
    case Kind::RunCommand:
        return RunCommandText(stored.commandText);
    case Kind::ModeSwitch:
        return ModeSwitchText(m, stored.modeTarget);
    case Kind::MediaCenter:
        return Prefixed(MediaCenterPrefix, MediaCenterWord(e));
    case Kind::StartStop:
        return std::string(StartStopText);
    case Kind::None:
        break;
    }
    return std::string(Undefined);
}

StoredFunction ReadStoredFunction(CommandPort& port, KeyIndex k, ModeIndex m)
{
    StoredFunction stored;
    // The entry of mode m of a mode-switch key is not read.
    if (SendRequest(port, request::ReadModeSwitchMark, k)[1] == memory::ModeSwitchMark) {
        stored.entry = {ModeSwitchKind, 0};
    } else {
        const Report& reply = SendRequest(port, request::ReadFunctionEntry, k, m);
        stored.entry = {reply[1], reply[2]};
    }
    switch (EntryKind(stored.entry.kind)) {
    case Kind::RunCommand:
        // The length is used as stored, even past the 13 bytes of the slot.
        for (int i = 0; i < stored.entry.code; ++i)
            stored.commandText.push_back(SendRequest(port, request::ReadCommandChar, k, m, i)[1]);
        break;
    case Kind::ModeSwitch:
        stored.modeTarget = SendRequest(port, request::ReadModeTarget, k, m)[1];
        break;
    default:
        break;
    }
    return stored;
}

std::string DescribeFunction(CommandPort& port, KeyIndex k, ModeIndex m)
{
    return DescribeEntry(m, ReadStoredFunction(port, k, m));
}

}  // namespace starbridge::functions
