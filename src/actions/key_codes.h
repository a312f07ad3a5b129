// A key's learned infrared code: showing it, learning it from the remote, clearing it, and the
// power-on key. The window and the command-line program run the same steps; each puts its own
// prompts and progress between them.
#pragma once

#include <string>

#include "protocol/command_port.h"
#include "protocol/learned_code.h"

namespace starbridge::actions {

// Reads key k's code as the key display does (count 7, one request per half).
LearnedCode ReadKeyCode(CommandPort& port, KeyIndex k);
// "未定义", or "客户码0，数据码22".
std::string CodeText(const LearnedCode& code);
// "键5：未定义", or "键5：客户码0，数据码22" for key number n.
std::string KeyCodeText(int keyNumber, const LearnedCode& code);
// Reads the power-on key's code. The window never shows it; the command line does.
LearnedCode ReadPowerKeyCode(CommandPort& port);

// Sends the learn command for slot k and waits, without limit, for the remote key's code.
LearnedCode AwaitRemoteKey(CommandPort& port, KeyIndex k);
// Whether any of the 64 slots, the one being learned included, already holds `captured`.
// Reads every slot, always to the end.
bool CodeInUse(CommandPort& port, const LearnedCode& captured);
// Writes the code into slot k, customer code first, one byte each.
void StoreKeyCode(CommandPort& port, KeyIndex k, const LearnedCode& code);
// "按键5成功：客户码0，数据码22".
std::string LearnSuccessText(int keyNumber, const LearnedCode& code);

// Writes 255 into both halves of slot k's code.
void ClearKeyCode(CommandPort& port, KeyIndex k);

// Writes the code of the key that powers the computer on.
void StorePowerKeyCode(CommandPort& port, const LearnedCode& code);

}  // namespace starbridge::actions
