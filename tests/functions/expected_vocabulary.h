// What users are shown for every item the dialogs offer, written out independently of the
// encoding tables so that a wrong byte on either side shows up as a wrong text.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace starbridge::functions::expected {

// One entry of a dialog list: the item's name, the two stored bytes it writes as kind and code,
// and the description those bytes must give. The shown text follows the bytes rather than the
// name, so two names with equal bytes share a text.
struct Item {
    const char* name;
    std::uint8_t kind;
    std::uint8_t code;
    const char* shown;
    bool offered;  // in the dialog's list, not just accepted
};

// Items whose offered flag is false are left out of the dialog's list but still carry a
// description. One listed item describes as a keyboard text ("键盘:Win+e") because its kind byte,
// 0x18, is a keyboard kind.
inline constexpr Item Multimedia[] = {
    {"关机", 0x24, 1, "多媒体：关机", true},
    {"休眠", 0x24, 2, "多媒体：休眠", true},
    {"唤醒", 0x24, 4, "多媒体：唤醒", true},
    {"下一首", 0x38, 181, "多媒体：下一首", true},
    {"上一首", 0x38, 182, "多媒体：上一首", true},
    {"停止", 0x38, 183, "多媒体：停止", true},
    {"播放/暂停", 0x38, 205, "多媒体：播放/暂停", true},
    {"静音", 0x38, 226, "多媒体：静音", true},
    {"音量+", 0x38, 233, "多媒体：音量+", true},
    {"音量-", 0x38, 234, "多媒体：音量-", true},
    {"打开媒体", 0x39, 131, "多媒体：打开媒体", true},
    {"计算器", 0x39, 146, "多媒体：计算器", true},
    {"我的电脑", 0x39, 148, "多媒体：我的电脑", true},
    {"资源管理器", 0x18, 8, "键盘:Win+e", true},
    {"邮件", 0x39, 138, "多媒体：邮件", true},
    {"查找", 0x3A, 33, "多媒体：查找", true},
    {"www主页", 0x3A, 35, "多媒体：www主页", true},
    {"www后退", 0x3A, 36, "多媒体：www后退", true},
    {"www前进", 0x3A, 37, "多媒体：www前进", true},
    {"www停止", 0x3A, 38, "多媒体：www停止", true},
    {"www刷新", 0x3A, 39, "多媒体：www刷新", true},
    {"www收藏", 0x3A, 42, "多媒体：www收藏", true},
    {"我的文档", 0x39, 8, "多媒体：资源管理器", false},
    {"www搜索", 0x3A, 34, "多媒体：www搜索", false},
    {"信息", 0x3A, 9, "多媒体：信息", false},
    {"属性", 0x3A, 141, "多媒体：属性", false},
};

// Several names reuse another item's bytes and so show that item's text, e.g. 上一频道 stores 0x90 75
// like 上一页 and is described as "MCE媒体中心：上一页". The last row is not offered and describes as a
// multimedia text.
inline constexpr Item MediaCenter[] = {
    {"开始", 0x9C, 40, "MCE媒体中心：开始", true},
    {"关闭", 0x94, 61, "MCE媒体中心：关闭", true},
    {"确定", 0x90, 40, "MCE媒体中心：确定", true},
    {"返回", 0x90, 42, "MCE媒体中心：返回", true},
    {"首项", 0x90, 74, "MCE媒体中心：首项", true},
    {"末项", 0x90, 77, "MCE媒体中心：末项", true},
    {"下一页", 0x90, 78, "MCE媒体中心：下一页", true},
    {"上一页", 0x90, 75, "MCE媒体中心：上一页", true},
    {"向左", 0x90, 80, "MCE媒体中心：向左", true},
    {"向右", 0x10, 79, "键盘:→", true},
    {"向上", 0x90, 82, "MCE媒体中心：向上", true},
    {"向下", 0x90, 81, "MCE媒体中心：向下", true},
    {"窗口模式切换", 0x94, 40, "MCE媒体中心：窗口模式切换", true},
    {"帮助", 0x90, 58, "MCE媒体中心：帮助", true},
    {"静音", 0x90, 65, "MCE媒体中心：静音", true},
    {"音量-", 0x90, 66, "MCE媒体中心：音量-", true},
    {"音量+", 0x90, 67, "MCE媒体中心：音量+", true},
    {"打开/关闭字幕", 0x93, 6, "MCE媒体中心：打开/关闭字幕", true},
    {"我的电视", 0x93, 23, "MCE媒体中心：我的电视", true},
    {"录制的电视", 0x91, 18, "MCE媒体中心：录制的电视", true},
    {"指南", 0x91, 10, "MCE媒体中心：指南", true},
    {"电视", 0x91, 23, "MCE媒体中心：我的电视", true},
    {"录制", 0x91, 21, "MCE媒体中心：录制", true},
    {"播放/暂停", 0x91, 19, "MCE媒体中心：播放/暂停", true},
    {"停止", 0x93, 22, "MCE媒体中心：停止", true},
    {"连续播放", 0x93, 19, "MCE媒体中心：播放/暂停", true},
    {"快退", 0x93, 5, "MCE媒体中心：快退", true},
    {"快进", 0x93, 9, "MCE媒体中心：快进", true},
    {"上一个", 0x91, 5, "MCE媒体中心：上一个", true},
    {"下一个", 0x91, 9, "MCE媒体中心：下一个", true},
    {"上下文菜单", 0x91, 7, "MCE媒体中心：上下文菜单", true},
    {"上一频道", 0x90, 75, "MCE媒体中心：上一页", true},
    {"下一频道", 0x90, 78, "MCE媒体中心：下一页", true},
    {"收音机", 0x91, 4, "MCE媒体中心：DVD音频", true},
    {"我的音乐", 0x91, 16, "MCE媒体中心：我的音乐", true},
    {"我的图片", 0x91, 12, "MCE媒体中心：我的图片", true},
    {"我的视频", 0x91, 8, "MCE媒体中心：我的视频", true},
    {"DVD菜单", 0x93, 16, "MCE媒体中心：我的音乐", true},
    {"DVD角度上", 0x90, 82, "MCE媒体中心：向上", true},
    {"DVD角度下", 0x90, 81, "MCE媒体中心：向下", true},
    {"DVD角度左", 0x90, 80, "MCE媒体中心：向左", true},
    {"DVD角度右", 0x90, 79, "MCE媒体中心：向右", true},
    {"DVD音频", 0x93, 4, "MCE媒体中心：DVD音频", true},
    {"DVD字幕", 0x91, 24, "MCE媒体中心：DVD字幕", true},
    {"Messager", 0x91, 17, "MCE媒体中心：Messager", true},
    {"Start", 0x20, 1, "多媒体：关机", false},
};

// A mouse list entry: its index, which runs 0 to 12 in table order, the caption, the two stored
// bytes and the expected description.
struct MouseItem {
    int index;
    const char* caption;
    std::uint8_t kind;
    std::uint8_t code;
    const char* shown;
};

// The click rows carry their button in the kind byte with code 0x70. Every other row has kind 0
// and differs only in the high nibble of code.
inline constexpr MouseItem Mouse[] = {
    {0, "向右移", 0x00, 0x40, "鼠标: 向右移"},
    {1, "左键", 0x01, 0x70, "鼠标: 左键"},
    {2, "中键", 0x04, 0x70, "鼠标: 中键"},
    {3, "右键", 0x02, 0x70, "鼠标: 右键"},
    {4, "滚轮下", 0x00, 0x20, "鼠标: 滚轮下翻"},
    {5, "滚轮上", 0x00, 0x10, "鼠标: 滚轮上翻"},
    {6, "向下移", 0x00, 0x60, "鼠标: 向下移"},
    {7, "向上移", 0x00, 0x50, "鼠标: 向上移"},
    {8, "向左移", 0x00, 0x30, "鼠标: 向左移"},
    {9, "右上移", 0x00, 0x90, "鼠标: 右上"},
    {10, "右下移", 0x00, 0xB0, "鼠标: 右下"},
    {11, "左上移", 0x00, 0xA0, "鼠标: 左上"},
    {12, "左下移", 0x00, 0x80, "鼠标: 左下"},
};

// Indexed by the modifier bits: 1 Ctrl, 2 Shift, 4 Alt, 8 Win.
inline const QStringList ModifierPrefixes = {
    "",         "Ctl+",         "Shift+",         "Ctl+Shift+",     "Alt+",     "Ctl+Alt+",
    "Atl+Shift+", "Ctl+Atl+Shift+", "Win+",     "Ctl+Win+",       "Shift+Win+", "Ctl+Shift+Win+",
    "Alt+Win+", "Ctl+Alt+Win+", "Atl+Shift+Win+", "Ctl+Alt+Shift+Win+",
};

// One keyboard list entry; FixedTexts pairs each shown text with each of the 16 modifier prefixes.
struct Key {
    QString name;
    QString shown;  // after "键盘:" and the modifiers
};

// The keyboard dialog's list in its order, built by the rules that make it up.
inline QList<Key> KeyboardList()
{
    // The list opens with 未定义 and ESC, both shown exactly as named.
    QList<Key> keys{{"未定义", "未定义"}, {"ESC", "ESC"}};
    // F1 to F12, shown as named.
    for (int f = 1; f <= 12; ++f)
        keys.append({QString("F%1").arg(f), QString("F%1").arg(f)});
    // Letters are listed in capitals but shown in lower case, so A gives "键盘:Ctl+Alt+a" under
    // Ctrl+Alt.
    for (char c = 'A'; c <= 'Z'; ++c)
        keys.append({QString(QChar(c)), QString(QChar(c)).toLower()});
    // Keys whose name and shown text are the same string, each built from one literal.
    for (const char* both : {"1!", "2@", "3#", "4$", "5%", "6^", "7&", "8*", "9(", "0)", "Enter", "BackSpace",
                             "Table", "Space", "-_", "=+", "[{", "]}", "\\|", ";:", "引号", ",<", ".>", "/?",
                             "`~", "CapLock", "PrintScreen"})
        keys.append(Key{both, both});
    // These names differ from their shown text only in capitals, e.g. "pageup" is shown as
    // "PageUp".
    keys.append({{"scrollLock", "ScrollLock"}, {"PauseBreak", "PauseBreak"}, {"insert", "Insert"},
                 {"home", "Home"}, {"pageup", "PageUp"}, {"del", "Del"}, {"end", "End"},
                 {"pagedown", "PageDown"}, {"↑", "↑"}, {"←", "←"}, {"↓", "↓"}, {"→", "→"},
                 {"numLock", "NumLock"}, {"num_/", "Num_/"}, {"num_*", "Num_*"}, {"num_-", "Num_-"},
                 {"num_+", "Num_+"}, {"numEnter", "NumEnter"}});
    // Keypad digits 1 to 9 come before 0, each "num_N" shown as "Num_N".
    for (int d = 1; d <= 9; ++d)
        keys.append({QString("num_%1").arg(d), QString("Num_%1").arg(d)});
    // num_0 follows num_9, num_dot is shown as "Num_.", and Menu closes the list.
    keys.append({{"num_0", "Num_0"}, {"num_dot", "Num_."}, {"Menu", "Menu"}});
    // 2 + 12 + 26 + 27 + 18 + 9 + 3 gives 97 keys.
    return keys;
}

}  // namespace starbridge::functions::expected
