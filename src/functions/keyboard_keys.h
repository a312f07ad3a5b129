// Standard keyboard keys: the names the keyboard dialog offers, the names it does not offer but
// accepts, and the entry of a key with its modifiers.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "function_entry.h"
#include "text/translate.h"

namespace starbridge::functions {

// One key of the keyboard dialog's list: its name, its HID keyboard usage ID and the name the
// main window shows for that code.
struct KeyName {
    std::string_view name;
    Byte code;
    std::string_view shown;
};

// The dialog's list, in its order (which is not code order).
inline constexpr auto KeyboardList = std::to_array<KeyName>({
    {SB_TEXT("functions", "未定义"), 3, SB_TEXT("functions", "未定义")},
    {"ESC", 41, "ESC"},
    {"F1", 58, "F1"},
    {"F2", 59, "F2"},
    {"F3", 60, "F3"},
    {"F4", 61, "F4"},
    {"F5", 62, "F5"},
    {"F6", 63, "F6"},
    {"F7", 64, "F7"},
    {"F8", 65, "F8"},
    {"F9", 66, "F9"},
    {"F10", 67, "F10"},
    {"F11", 68, "F11"},
    {"F12", 69, "F12"},
    {"A", 4, "a"},
    {"B", 5, "b"},
    {"C", 6, "c"},
    {"D", 7, "d"},
    {"E", 8, "e"},
    {"F", 9, "f"},
    {"G", 10, "g"},
    {"H", 11, "h"},
    {"I", 12, "i"},
    {"J", 13, "j"},
    {"K", 14, "k"},
    {"L", 15, "l"},
    {"M", 16, "m"},
    {"N", 17, "n"},
    {"O", 18, "o"},
    {"P", 19, "p"},
    {"Q", 20, "q"},
    {"R", 21, "r"},
    {"S", 22, "s"},
    {"T", 23, "t"},
    {"U", 24, "u"},
    {"V", 25, "v"},
    {"W", 26, "w"},
    {"X", 27, "x"},
    {"Y", 28, "y"},
    {"Z", 29, "z"},
    {"1!", 30, "1!"},
    {"2@", 31, "2@"},
    {"3#", 32, "3#"},
    {"4$", 33, "4$"},
    {"5%", 34, "5%"},
    {"6^", 35, "6^"},
    {"7&", 36, "7&"},
    {"8*", 37, "8*"},
    {"9(", 38, "9("},
    {"0)", 39, "0)"},
    {"Enter", 40, "Enter"},
    {"BackSpace", 42, "BackSpace"},
    {"Table", 43, "Table"},
    {"Space", 44, "Space"},
    {"-_", 45, "-_"},
    {"=+", 46, "=+"},
    {"[{", 47, "[{"},
    {"]}", 48, "]}"},
    {"\\|", 49, "\\|"},
    {";:", 51, ";:"},
    {SB_TEXT("functions", "引号"), 52, SB_TEXT("functions", "引号")},
    {",<", 54, ",<"},
    {".>", 55, ".>"},
    {"/?", 56, "/?"},
    {"`~", 53, "`~"},
    {"CapLock", 57, "CapLock"},
    {"PrintScreen", 70, "PrintScreen"},
    {"scrollLock", 71, "ScrollLock"},
    {"PauseBreak", 72, "PauseBreak"},
    {"insert", 73, "Insert"},
    {"home", 74, "Home"},
    {"pageup", 75, "PageUp"},
    {"del", 76, "Del"},
    {"end", 77, "End"},
    {"pagedown", 78, "PageDown"},
    {"↑", 82, "↑"},
    {"←", 80, "←"},
    {"↓", 81, "↓"},
    {"→", 79, "→"},
    {"numLock", 83, "NumLock"},
    {"num_/", 84, "Num_/"},
    {"num_*", 85, "Num_*"},
    {"num_-", 86, "Num_-"},
    {"num_+", 87, "Num_+"},
    {"numEnter", 88, "NumEnter"},
    {"num_1", 89, "Num_1"},
    {"num_2", 90, "Num_2"},
    {"num_3", 91, "Num_3"},
    {"num_4", 92, "Num_4"},
    {"num_5", 93, "Num_5"},
    {"num_6", 94, "Num_6"},
    {"num_7", 95, "Num_7"},
    {"num_8", 96, "Num_8"},
    {"num_9", 97, "Num_9"},
    {"num_0", 98, "Num_0"},
    {"num_dot", 99, "Num_."},
    {"Menu", 101, "Menu"},
});
static_assert(KeyboardList.size() == 97);

// What a key name stands for: a key code, or for the modifier names a modifier bit.
struct KeyValue {
    enum class Type { KeyCode, ModifierBit };
    Type type;
    Byte value;

    friend constexpr bool operator==(const KeyValue&, const KeyValue&) = default;
};

struct ExtraKeyName {
    std::string_view name;
    KeyValue value;
};

// Names accepted although no list offers them: single shifted symbols give the code of the key
// that carries them, and the modifier names give their bit.
inline constexpr auto ExtraKeyNames = std::to_array<ExtraKeyName>({
    {"~", {KeyValue::Type::KeyCode, 53}},
    {"!", {KeyValue::Type::KeyCode, 30}},
    {"@", {KeyValue::Type::KeyCode, 31}},
    {"#", {KeyValue::Type::KeyCode, 32}},
    {"$", {KeyValue::Type::KeyCode, 33}},
    {"%", {KeyValue::Type::KeyCode, 34}},
    {"^", {KeyValue::Type::KeyCode, 35}},
    {"&", {KeyValue::Type::KeyCode, 36}},
    {"*", {KeyValue::Type::KeyCode, 37}},
    {"(", {KeyValue::Type::KeyCode, 38}},
    {")", {KeyValue::Type::KeyCode, 39}},
    {"|", {KeyValue::Type::KeyCode, 49}},
    {"{", {KeyValue::Type::KeyCode, 47}},
    {"}", {KeyValue::Type::KeyCode, 48}},
    {"<", {KeyValue::Type::KeyCode, 54}},
    {">", {KeyValue::Type::KeyCode, 55}},
    {"?", {KeyValue::Type::KeyCode, 56}},
    {"ctrl", {KeyValue::Type::ModifierBit, CtrlBit}},
    {"shift", {KeyValue::Type::ModifierBit, ShiftBit}},
    {"alt", {KeyValue::Type::ModifierBit, AltBit}},
    {"win", {KeyValue::Type::ModifierBit, WinBit}},
});

// Exact, case-sensitive: "A" is a name, "a" is not. Nothing for an unknown name.
std::optional<KeyValue> KeyBoardNumber(std::string_view name);

// The entry of a key with modifiers; nothing unless the name gives a key code.
std::optional<FunctionEntry> StandardKeyEntry(std::string_view name, Modifiers modifiers);

// The name the main window shows for a key code, if the code has one.
std::optional<std::string_view> ShownKeyName(Byte code);

}  // namespace starbridge::functions
