// What the window shows for a selected key: its learned code and its function in every mode.
#pragma once

#include <array>
#include <string>

#include "key_codes.h"
#include "protocol/command_port.h"

namespace starbridge::actions {

struct KeyDisplay {
    LearnedCode learnedCode;                  // as read
    std::string code;                         // "键5：客户码0，数据码22" or "键5：未定义"
    std::array<std::string, ModeCount> modes;  // the description of each mode, mode 1 first
    bool modeSwitch = false;                   // the key is a mode-switch key
};

// Reads key k from the receiver: the code first, then the eight modes in order.
KeyDisplay ReadKeyDisplay(CommandPort& port, KeyIndex k);

}  // namespace starbridge::actions
