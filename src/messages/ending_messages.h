// What the user reads when the program ends on a receiver failure or as a second copy. The
// window shows it in a message box and the command-line program prints it; both take the words
// from here, from the reason and the path the link reports.
#pragma once

#include <string>

#include "link/program_end.h"

namespace starbridge::messages {

inline constexpr const char* ReceiverMissingText = "控制器未连接！";
inline constexpr const char* SecondCopyText = "程序已经启动，不能再次加载！";

struct EndingMessage {
    std::string text;    // the message itself
    std::string advice;  // a further line on what to do about it; empty when there is none
};

EndingMessage WordEnding(const link::Ending& ending);

// The further line under "控制器未连接！" when the receiver at `devicePath` is there but this
// user may not open it.
std::string PermissionAdvice(const std::string& devicePath);

// Which program holds the receiver, for a program refused meanwhile: the window or
// starbridge-cli, by the name it gave its lock, with its process ID. Empty for a name it does
// not know.
std::string ReceiverHolderText(const std::string& program, long long processId);

}  // namespace starbridge::messages
