// What learning says while it waits and when it ends, in the user's language. The window shows
// these in the key's status line, the power-on key's line and a message box; the command line
// prints them.
#pragma once

#include <string>

#include "text/translate.h"

namespace starbridge::actions::text {

// Learning a key: the wait for the remote, then the search of the other slots for its code.
inline std::string PressRemoteKey() { return starbridge::text::Tr("window", "请按遥控器按键......"); }
inline std::string SearchingForCode() { return starbridge::text::Tr("window", "正在查找按键是否重定义......"); }
inline std::string CodeAlreadyUsed() { return starbridge::text::Tr("window", "此按键码已被使用！"); }

// Learning the power-on key.
inline std::string PressRemoteForPowerKey() { return starbridge::text::Tr("window", "请按遥控器..."); }
inline std::string PowerKeyLearned() { return starbridge::text::Tr("window", "开机键设定成功！"); }

}  // namespace starbridge::actions::text
