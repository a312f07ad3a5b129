// The text the main window shows for what a key does in one mode.
#pragma once

#include <string>
#include <vector>

#include "function_entry.h"
#include "protocol/command_port.h"

namespace starbridge::functions {

// What the receiver holds for one key in one mode, as far as its description needs it.
struct StoredFunction {
    FunctionEntry entry{};            // for a key marked as a mode switch, that mark
    std::vector<Byte> commandText{};  // a run command's stored characters, as many as were read
    Byte modeTarget = 0;              // a mode switch's target mode in this mode
};

// Every stored value gives a text; what no table covers gives "未定义".
std::string DescribeEntry(ModeIndex m, const StoredFunction& stored);

// Whether key k is a mode-switch key: the mark in its mode-0 entry makes it one in every mode,
// whatever the other modes' entries hold.
bool IsModeSwitchKey(CommandPort& port, KeyIndex k);

// Reads what key k holds for mode m from the receiver, one request at a time.
StoredFunction ReadStoredFunction(CommandPort& port, KeyIndex k, ModeIndex m);

// Reads key k's function in mode m from the receiver, one request at a time, and describes it.
std::string DescribeFunction(CommandPort& port, KeyIndex k, ModeIndex m);

}  // namespace starbridge::functions
