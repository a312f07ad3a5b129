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

struct CodeText {
    Byte code;
    const char* text;
};

// Moves and the wheel, by the action in the code byte's high nibble.
constexpr Byte ClickAction = 0x70;
constexpr auto MouseActions = std::to_array<CodeText>({
    {0x10, SB_TEXT("functions", "滚轮上翻")},
    {0x20, SB_TEXT("functions", "滚轮下翻")},
    {0x30, SB_TEXT("functions", "向左移")},
    {0x40, SB_TEXT("functions", "向右移")},
    {0x50, SB_TEXT("functions", "向上移")},
    {0x60, SB_TEXT("functions", "向下移")},
    {0x80, SB_TEXT("functions", "左下")},
    {0x90, SB_TEXT("functions", "右上")},
    {0xA0, SB_TEXT("functions", "左上")},
    {0xB0, SB_TEXT("functions", "右下")},
});

// Clicks, by the button bits of the kind byte.
constexpr auto MouseButtons = std::to_array<CodeText>({
    {1, SB_TEXT("functions", "左键")},
    {2, SB_TEXT("functions", "右键")},
    {4, SB_TEXT("functions", "中键")},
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
    {1, SB_TEXT("functions", "关机")},
    {2, SB_TEXT("functions", "休眠")},
    {4, SB_TEXT("functions", "唤醒")},
});

// By the code byte alone: the usage's high bits in the kind byte are not looked at.
constexpr auto MultimediaKeyTexts = std::to_array<CodeText>({
    {0xB5, SB_TEXT("functions", "下一首")},
    {0xB6, SB_TEXT("functions", "上一首")},
    {0xB7, SB_TEXT("functions", "停止")},
    {0xCD, SB_TEXT("functions", "播放/暂停")},
    {0xE2, SB_TEXT("functions", "静音")},
    {0xE9, SB_TEXT("functions", "音量+")},
    {0xEA, SB_TEXT("functions", "音量-")},
    {0x83, SB_TEXT("functions", "打开媒体")},
    {0x92, SB_TEXT("functions", "计算器")},
    {0x94, SB_TEXT("functions", "我的电脑")},
    {0x08, SB_TEXT("functions", "资源管理器")},
    {0x21, SB_TEXT("functions", "查找")},
    {0x22, SB_TEXT("functions", "www搜索")},
    {0x23, SB_TEXT("functions", "www主页")},
    {0x24, SB_TEXT("functions", "www后退")},
    {0x25, SB_TEXT("functions", "www前进")},
    {0x26, SB_TEXT("functions", "www停止")},
    {0x27, SB_TEXT("functions", "www刷新")},
    {0x2A, SB_TEXT("functions", "www收藏")},
    {0x09, SB_TEXT("functions", "信息")},
    {0x8D, SB_TEXT("functions", "属性")},
    {0x8A, SB_TEXT("functions", "邮件")},
});

struct MediaCenterText {
    Byte code;
    std::optional<Byte> kind;  // the row holds only for this kind byte; any kind when empty
    const char* text;
};

constexpr std::nullopt_t AnyKind = std::nullopt;

// The first matching row decides, so a row for one kind byte stands before the row for any.
constexpr auto MediaCenterTexts = std::to_array<MediaCenterText>({
    {0x28, 0x9C, SB_TEXT("functions", "开始")},
    {0x28, 0x90, SB_TEXT("functions", "确定")},
    {0x28, 0x94, SB_TEXT("functions", "窗口模式切换")},
    {0x3D, AnyKind, SB_TEXT("functions", "关闭")},
    {0x2A, AnyKind, SB_TEXT("functions", "返回")},
    {0x4A, AnyKind, SB_TEXT("functions", "首项")},
    {0x4D, AnyKind, SB_TEXT("functions", "末项")},
    {0x4E, AnyKind, SB_TEXT("functions", "下一页")},
    {0x4B, AnyKind, SB_TEXT("functions", "上一页")},
    {0x50, AnyKind, SB_TEXT("functions", "向左")},
    {0x4F, AnyKind, SB_TEXT("functions", "向右")},
    {0x52, AnyKind, SB_TEXT("functions", "向上")},
    {0x51, AnyKind, SB_TEXT("functions", "向下")},
    {0x3A, AnyKind, SB_TEXT("functions", "帮助")},
    {0x41, AnyKind, SB_TEXT("functions", "静音")},
    {0x42, AnyKind, SB_TEXT("functions", "音量-")},
    {0x43, AnyKind, SB_TEXT("functions", "音量+")},
    {0x06, AnyKind, SB_TEXT("functions", "打开/关闭字幕")},
    {0x17, AnyKind, SB_TEXT("functions", "我的电视")},
    {0x12, AnyKind, SB_TEXT("functions", "录制的电视")},
    {0x0A, AnyKind, SB_TEXT("functions", "指南")},
    {0x15, AnyKind, SB_TEXT("functions", "录制")},
    {0x13, AnyKind, SB_TEXT("functions", "播放/暂停")},
    {0x16, AnyKind, SB_TEXT("functions", "停止")},
    {0x05, 0x93, SB_TEXT("functions", "快退")},
    {0x05, AnyKind, SB_TEXT("functions", "上一个")},
    {0x09, 0x93, SB_TEXT("functions", "快进")},
    {0x09, AnyKind, SB_TEXT("functions", "下一个")},
    {0x07, AnyKind, SB_TEXT("functions", "上下文菜单")},
    {0x10, AnyKind, SB_TEXT("functions", "我的音乐")},
    {0x0C, AnyKind, SB_TEXT("functions", "我的图片")},
    {0x08, AnyKind, SB_TEXT("functions", "我的视频")},
    {0x04, AnyKind, SB_TEXT("functions", "DVD音频")},
    {0x18, AnyKind, SB_TEXT("functions", "DVD字幕")},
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
std::string Prefixed(text::Language language, const std::string& prefix, std::optional<std::string_view> word)
{
    return word ? prefix + In(language, *word) : In(language, Undefined);
}

std::string RunCommandText(text::Language language, const std::vector<Byte>& stored)
{
    std::string text = In(language, CommandPrefix);
    for (const Byte b : stored) {
        if (const std::optional<char> c = CommandCharacter(b))
            text += *c;
        else
            text += UnknownCharacter;
    }
    return text;
}

}  // namespace

std::string ModeSwitchText(ModeIndex m, Byte target, text::Language language)
{
    const std::string from = std::to_string(m + 1);
    if (target == ErasedTarget)
        return text::Fill(In(language, ModeSwitchToNothing), {from});
    return text::Fill(In(language, ModeSwitchTo), {from, std::to_string(target + 1)});
}

std::string DescribeEntry(ModeIndex m, const StoredFunction& stored, text::Language language)
{
    const FunctionEntry e = stored.entry;
    switch (EntryKind(e.kind)) {
    case Kind::Mouse:
        return Prefixed(language, In(language, MousePrefix), MouseText(e));
    case Kind::StandardKey:
        return Prefixed(language, In(language, KeyboardPrefix).append(ModifierPrefixes[e.kind & 0x0F]),
                        ShownKeyName(e.code));
    case Kind::SystemPower:
        return Prefixed(language, In(language, MultimediaPrefix), TextOf(SystemPowerKeys, e.code));
    case Kind::Multimedia:
        return Prefixed(language, In(language, MultimediaPrefix), TextOf(MultimediaKeyTexts, e.code));
    case Kind::RunCommand:
        return RunCommandText(language, stored.commandText);
    case Kind::ModeSwitch:
        return ModeSwitchText(m, stored.modeTarget, language);
    case Kind::MediaCenter:
        return Prefixed(language, In(language, MediaCenterPrefix), MediaCenterWord(e));
    case Kind::StartStop:
        return In(language, StartStopText);
    case Kind::None:
        break;
    }
    return In(language, Undefined);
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

std::string DescribeFunction(CommandPort& port, KeyIndex k, ModeIndex m, text::Language language)
{
    return DescribeEntry(m, ReadStoredFunction(port, k, m), language);
}

}  // namespace starbridge::functions
