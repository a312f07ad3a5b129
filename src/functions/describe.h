// The text the main window shows for what a key does in one mode, in the user's language or in the
// one asked for.
#pragma once

#include <string>
#include <vector>

#include "function_entry.h"
#include "protocol/command_port.h"
#include "text/translate.h"

namespace starbridge::functions {

// What the receiver holds for one key in one mode, as far as its description needs it.
struct StoredFunction {
    FunctionEntry entry{};            // for a key marked as a mode switch, that mark
    std::vector<Byte> commandText{};  // a run command's stored characters, as many as were read
    Byte modeTarget = 0;              // a mode switch's target mode in this mode

    // Equal when every byte the description reads is equal.
    friend bool operator==(const StoredFunction&, const StoredFunction&) = default;
};

// The target of an erased mode-switch slot.
inline constexpr Byte ErasedTarget = 0xFF;

// Every stored value gives a text; what no table covers gives "未定义".
std::string DescribeEntry(ModeIndex m, const StoredFunction& stored,
                          text::Language language = text::CurrentLanguage());

// What a mode-switch key shows in mode m with `target`: "从模式1到模式3", or "从模式1到未设定" for
// an erased slot.
std::string ModeSwitchText(ModeIndex m, Byte target, text::Language language);

// Reads what key k's description in mode m rests on, one request at a time, and nothing else.
StoredFunction ReadStoredFunction(CommandPort& port, KeyIndex k, ModeIndex m);

// Reads key k's function in mode m from the receiver, one request at a time, and describes it.
std::string DescribeFunction(CommandPort& port, KeyIndex k, ModeIndex m,
                             text::Language language = text::CurrentLanguage());

}  // namespace starbridge::functions
