// What the user reads when the program ends on a receiver failure or as a second copy. The
// window shows it in a message box and the command-line program prints it; both take the words
// from here, from the reason and the path the link reports.
#pragma once

#include <string>

#include "link/program_end.h"
#include "text/translate.h"

namespace starbridge::messages {

// In Chinese; shown through text::Tr("system", ...).
inline constexpr const char* ReceiverMissingText = SB_TEXT("system", "控制器未连接！");
inline constexpr const char* SecondCopyText = SB_TEXT("system", "程序已经启动，不能再次加载！");
// Without a lock no program could tell that another one talks to the receiver, so none starts.
inline constexpr const char* NoLockFolderText =
    SB_TEXT("system", "没有只属于你的文件夹来存放程序锁，无法确保只有一个程序在使用接收器。");

struct EndingMessage {
    std::string text;    // the message itself
    std::string advice;  // a further line on what to do about it; empty when there is none
};

EndingMessage WordEnding(const link::Ending& ending);

// The further line under "控制器未连接！" when the receiver at `devicePath` is there but this
// user may not open it.
std::string PermissionAdvice(const std::string& devicePath);

// The further line under NoLockFolderText: what is wrong with `folder` (empty: there is no runtime
// folder) and how to put it right.
std::string LockFolderAdvice(const std::string& folder);

// Which program holds the receiver, for a program refused meanwhile: the window or
// starbridge-cli, by the name it gave its lock, with its process ID. Empty for a name it does
// not know.
std::string ReceiverHolderText(const std::string& program, long long processId);

}  // namespace starbridge::messages
